#pragma once
// The full-screen ad on screen now, shared by both ad-network sandboxes. A sandbox presents an
// ad here and hears once what the player did with it: watched it to the end, closed it early,
// or it failed to display. Scripts set a policy for the ads to come (or `Manual` to decide each
// one with `choose`); front ends draw the staged ad over the game and pass the player's taps on.
// Only one ad can be on screen at a time.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine_system.h"

namespace bc {

class Time;

enum class AdChoice { Finish, Close, Fail };
enum class AdPolicy { Manual, Finish, Close, Fail };

struct StagedAd {
    std::string sdk;     // "mediation-ads" or "primary-ads"
    std::string format;  // "interstitial", "rewarded", "rewarded-interstitial", "app-open"
    bool rewarded = false;
    double shownAt = 0;  // real seconds since start
    double length = 0;   // seconds until the ad has been watched to the end
};

class AdStage : public EngineSystem {
public:
    static constexpr double kAdLength = 5.0;

    explicit AdStage(const Time& time) : time_(time) {}

    void setPolicy(AdPolicy policy) {
        if (policyTap) policyTap(policy);
        policy_ = policy;
    }
    // Hear each policy set and each choice made (the stage's own, under a policy, too).
    std::function<void(AdPolicy)> policyTap;
    std::function<void(AdChoice)> choiceTap;
    AdPolicy policy() const { return policy_; }

    // Puts an ad on screen; `resolve` hears the choice once. False, and nothing staged, when
    // another ad is on screen already.
    bool present(std::string sdk, std::string format, bool rewarded,
                 std::function<void(AdChoice)> resolve);
    bool showing() const { return current_.has_value(); }
    const StagedAd* current() const { return current_ ? &*current_ : nullptr; }
    // Seconds left on the staged ad's countdown (0 once it may be finished).
    double remaining() const;
    // The player's choice on the ad on screen; false when there is none.
    bool choose(AdChoice choice);

    // An ad staged in an earlier frame follows the policy unless it is `Manual`.
    void frameStart() override;

    static const char* choiceName(AdChoice choice);
    static std::optional<AdPolicy> policyFromName(const std::string& name);

private:
    const Time& time_;
    AdPolicy policy_ = AdPolicy::Manual;
    std::optional<StagedAd> current_;
    std::function<void(AdChoice)> resolve_;
    long long stagedFrame_ = -1;
};

}  // namespace bc
