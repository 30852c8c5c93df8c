/*
 * Turns the game's calls into SDK events and log lines. The button, screen, other, rewarded and
 * interstitial families share two routes, eventAnalytics and gameAnalytics, which put a fixed
 * prefix before the caller's text, send the name and log it. Level progress and ad revenue have
 * routes of their own, because they carry a level or a set of parameters. Each SDK is looked up at
 * the moment of the call and skipped when the engine has none, so a missing one does not hold up
 * the others.
 */
#include "services/analytics_manager.h"

#include <array>
#include <cstdio>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/event_analytics.h"
#include "platform/sdk/game_analytics.h"
#include "services/stand_in_instances.h"

namespace bc {

namespace {

std::string joined(std::string_view prefix, std::string_view text) {
    std::string name;
    name.reserve(prefix.size() + text.size());
    name.append(prefix).append(text);
    return name;
}

// Seventeen significant digits are enough to read back the same double. The longest result, with
// sign, point and a three-digit exponent, is 24 characters, so it fits the buffer with its
// terminator.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Sends the same parameters under two event names, so a sum taken over both names would count each
// impression twice.
void logRevenueEvents(Engine& engine, const std::vector<AnalyticsParameter>& parameters) {
    if (auto* sdk = engine.service<EventAnalytics>()) {
        sdk->logEvent("ad_impression", parameters);
        sdk->logEvent("paid_ad_impression", parameters);
    }
}

void track(Engine& engine, const AdRevenueRecord& record) {
    if (auto* sdk = engine.service<Attribution>()) sdk->trackAdRevenue(record);
}

}  // namespace

void AnalyticsManager::Awake() {
    // The newest fan-out wins; the one it replaces is removed.
    const Ref<AnalyticsManager> previous = takeOver(instance, *this);
    if (previous) previous->engine().destroy(*previous);
}

std::string_view AnalyticsManager::ProgressionName(int Id) {
    static constexpr std::array<std::string_view, 5> kNames{
        "QV_LVL_Start", "QV_LVL_Complete", "QV_LVL_Fail", "QV_LVL_Tie", "QV_LVL_Retry"};
    // Kinds count from 1 and the table from 0: kind 2 reads entry 1, QV_LVL_Complete, while 0 and
    // 6 give an empty view. The views point at string literals, so callers may keep them.
    if (Id < 1 || Id > static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(Id - 1)];
}

double AnalyticsManager::MicrosToRevenue(int64_t micros) {
    return static_cast<double>(static_cast<float>(micros) / 1000000.0f);
}

// ---- families

void AnalyticsManager::eventAnalytics(std::string_view prefix, std::string_view text) {
    const std::string name = joined(prefix, text);
    if (auto* sdk = engine().service<EventAnalytics>()) sdk->logEvent(name);
    // Written whether or not the SDK was found. The FB_ mark belongs to the log line alone; the
    // SDK receives the name without it.
    log().info("FB_" + name);
}

void AnalyticsManager::gameAnalytics(std::string_view prefix, std::string_view text) {
    const std::string name = joined(prefix, text);
    if (auto* sdk = engine().service<GameAnalytics>()) sdk->newDesignEvent(name);
    // As in eventAnalytics, the GA_ mark appears only in the log, which is written even without
    // the SDK.
    log().info("GA_" + name);
}

void AnalyticsManager::FB_CustomBtnEvent(std::string_view text) {
    eventAnalytics(kButtonPrefix, text);
}
void AnalyticsManager::GA_CustomBtnEvent(std::string_view text) {
    gameAnalytics(kButtonPrefix, text);
}
void AnalyticsManager::FB_CustomScreenEvent(std::string_view text) {
    eventAnalytics(kScreenPrefix, text);
}
void AnalyticsManager::GA_CustomScreenEvent(std::string_view text) {
    gameAnalytics(kScreenPrefix, text);
}
void AnalyticsManager::FB_CustomOtherEvent(std::string_view text) {
    eventAnalytics(kOtherPrefix, text);
}
void AnalyticsManager::GA_CustomOtherEvent(std::string_view text) {
    gameAnalytics(kOtherPrefix, text);
}
void AnalyticsManager::FB_VideoEvent(std::string_view text) {
    eventAnalytics(kRewardedPrefix, text);
}
void AnalyticsManager::GA_VideoEvent(std::string_view text) {
    gameAnalytics(kRewardedPrefix, text);
}
void AnalyticsManager::FB_InterstitialEvent(std::string_view text) {
    eventAnalytics(kInterstitialPrefix, text);
}
void AnalyticsManager::GA_InterstitialEvent(std::string_view text) {
    gameAnalytics(kInterstitialPrefix, text);
}

// The text "Play" reaches both SDKs as QV_BTN_Play and is logged as FB_QV_BTN_Play, then
// GA_QV_BTN_Play. The four methods after this one work the same way with their own prefixes.
void AnalyticsManager::CustomBtnEvent(std::string_view text) {
    FB_CustomBtnEvent(text);
    GA_CustomBtnEvent(text);
}
void AnalyticsManager::CustomScreenEvent(std::string_view text) {
    FB_CustomScreenEvent(text);
    GA_CustomScreenEvent(text);
}
void AnalyticsManager::CustomOtherEvent(std::string_view text) {
    FB_CustomOtherEvent(text);
    GA_CustomOtherEvent(text);
}
void AnalyticsManager::VideoEvent(std::string_view text) {
    FB_VideoEvent(text);
    GA_VideoEvent(text);
}
void AnalyticsManager::InterstitialEvent(std::string_view text) {
    FB_InterstitialEvent(text);
    GA_InterstitialEvent(text);
}

// ---- progression

void AnalyticsManager::ProgressionEvent(int Id, int LevelNumber) {
    // The name is looked up once, so both SDKs get the same one. Kind 2 at level 12 becomes
    // QV_LVL_Complete12; a kind outside 1 to 5 leaves just the number, 12.
    const std::string_view name = ProgressionName(Id);
    FB_ProgressionEvent(name, LevelNumber);
    GA_ProgressionEvent(Id, name, LevelNumber);
}

void AnalyticsManager::FB_ProgressionEvent(std::string_view name, int LevelNumber) {
    // Held back (not queued) until the backend start-up has switched the SDK on.
    if (!EventAnalyticsSwitchedOn(engine())) return;
    // Reached only past the switch test, so a dropped event leaves no log line either.
    const std::string event = joined(name, std::to_string(LevelNumber));
    if (auto* sdk = engine().service<EventAnalytics>()) sdk->logEvent(event);
    log().info("FB_ProgressionEvent :" + event);
}

void AnalyticsManager::GA_ProgressionEvent(int Id, std::string_view name, int LevelNumber) {
    const std::string level = std::to_string(LevelNumber);
    const std::string event = joined(name, level);
    // Sends the step twice: as a progression event with kind and level kept apart, and as a design
    // event under the joined name. The kind is passed on without a range check.
    if (auto* sdk = engine().service<GameAnalytics>()) {
        sdk->newProgressionEvent(Id, level);
        sdk->newDesignEvent(event);
    }
    log().info("GA_ProgressionEvent :" + event);
}

// ---- revenue

void AnalyticsManager::Revenue_ReportAdmob(const AdValue& adValue, std::string_view adType) {
    Revenue_ReportAdmob(engine(), adValue, adType);
}

void AnalyticsManager::Revenue_ReportMax(std::string_view adUnitId,
                                         const AdImpressionInfo& adInfo) {
    Revenue_ReportMax(engine(), adUnitId, adInfo);
}

// Needs no AnalyticsManager, only the engine. The amount arrives in millionths of a currency unit
// and is converted once, so the log, the events and the attribution record all carry the same
// figure.
void AnalyticsManager::Revenue_ReportAdmob(Engine& engine, const AdValue& adValue,
                                           std::string_view adType) {
    const double revenue = MicrosToRevenue(adValue.valueMicros);
    engine.log().info("EnterAdmob" + decimal(revenue));

    // The event keeps the currency code the network named, unlike the attribution record below.
    logRevenueEvents(engine, {{"ad_platform", std::string("Admob")},
                              {"ad_source", std::string("Simple Admob")},
                              {"ad_format", joined("Admob_", adType)},
                              {"value", revenue},
                              {"currency", adValue.currencyCode}});

    // Attribution always books the amount in US dollars, whatever currency the network named.
    AdRevenueRecord record("admob_sdk");
    record.setRevenue(revenue, "USD");
    track(engine, record);
}

void AnalyticsManager::Revenue_ReportMax(Engine& engine, std::string_view /*adUnitId*/,
                                         const AdImpressionInfo& adInfo) {
    // Already a whole-currency amount, so it skips the micro conversion used for the other
    // network.
    const double revenue = adInfo.revenue;

    AdRevenueRecord record("applovin_max_sdk");
    record.setRevenue(revenue, "USD");
    // The network and unit come from the impression itself; the adUnitId argument is not used.
    record.setAdRevenueNetwork(adInfo.networkName);
    record.setAdRevenueUnit(adInfo.adUnitIdentifier);
    track(engine, record);

    engine.log().info("EnterMax" + adInfo.toString());

    logRevenueEvents(engine, {{"ad_platform", std::string("AppLovin")},
                              {"ad_source", adInfo.networkName},
                              {"ad_unit_name", adInfo.adUnitIdentifier},
                              {"ad_format", adInfo.adFormat},
                              {"value", revenue},
                              {"currency", std::string("USD")}});
}

}  // namespace bc
