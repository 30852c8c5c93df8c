#pragma once
// The one place through which the game reports what happens: every event goes to both the
// event-analytics and the game-analytics SDK, its name built from a fixed prefix per family and
// the caller's text; ad revenue from both ad networks goes to the event-analytics and the
// attribution SDK.
//
// The newest fan-out wins: on creation it destroys the one registered before it. It is not
// persistent; it lives with its scene object. Callers test `instance` and skip the call when
// there is none. The revenue operations keep no state and also come as class-wide forms taking
// the engine, for ad callbacks registered before any fan-out exists.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/sdk/ad_revenue.h"

namespace bc {

class Engine;

class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> instance;

    static constexpr std::string_view kButtonPrefix = "QV_BTN_";
    static constexpr std::string_view kScreenPrefix = "QV_SCREEN_";
    static constexpr std::string_view kOtherPrefix = "QV_Other_";
    static constexpr std::string_view kRewardedPrefix = "ADS_REWARDED_";
    static constexpr std::string_view kInterstitialPrefix = "ADS_INTER_";

    // ---- both SDKs, event analytics first
    void CustomBtnEvent(std::string_view text);
    void CustomScreenEvent(std::string_view text);
    void CustomOtherEvent(std::string_view text);
    void VideoEvent(std::string_view text);
    void InterstitialEvent(std::string_view text);
    // Kinds 1 start, 2 complete, 3 fail, 4 tie, 5 retry; any other kind has the empty name.
    void ProgressionEvent(int Id, int LevelNumber);

    // ---- one SDK each
    void FB_CustomBtnEvent(std::string_view text);
    void GA_CustomBtnEvent(std::string_view text);
    void FB_CustomScreenEvent(std::string_view text);
    void GA_CustomScreenEvent(std::string_view text);
    void FB_CustomOtherEvent(std::string_view text);
    void GA_CustomOtherEvent(std::string_view text);
    void FB_VideoEvent(std::string_view text);
    void GA_VideoEvent(std::string_view text);
    void FB_InterstitialEvent(std::string_view text);
    void GA_InterstitialEvent(std::string_view text);
    // Sent only once the event-analytics SDK has been switched on; otherwise dropped.
    void FB_ProgressionEvent(std::string_view name, int LevelNumber);
    void GA_ProgressionEvent(int Id, std::string_view name, int LevelNumber);

    // ---- ad revenue
    void Revenue_ReportAdmob(const AdValue& adValue, std::string_view adType);
    void Revenue_ReportMax(std::string_view adUnitId, const AdImpressionInfo& adInfo);
    static void Revenue_ReportAdmob(Engine& engine, const AdValue& adValue,
                                    std::string_view adType);
    static void Revenue_ReportMax(Engine& engine, std::string_view adUnitId,
                                  const AdImpressionInfo& adInfo);

    // ---- helpers
    static std::string_view ProgressionName(int Id);
    // The primary network's micro amount as the revenue it reports: the quotient is taken in
    // single precision and widened, so 1500 gives 0.001500000013038516.
    static double MicrosToRevenue(int64_t micros);

protected:
    void Awake() override;

private:
    void eventAnalytics(std::string_view prefix, std::string_view text);
    void gameAnalytics(std::string_view prefix, std::string_view text);
};

}  // namespace bc
