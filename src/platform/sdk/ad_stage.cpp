/*
 * Keeps at most one staged ad together with the callback waiting for its outcome. present() fills
 * both; choose(), called from outside or by frameStart() under a policy, empties both and passes
 * the choice on.
 */
#include "platform/sdk/ad_stage.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace bc {

bool AdStage::present(std::string sdk, std::string format, bool rewarded,
                      std::function<void(AdChoice)> resolve) {
    if (current_) return false;
    current_ =
        StagedAd{std::move(sdk), std::move(format), rewarded, time_.unscaledTimeExact(), kAdLength};
    resolve_ = std::move(resolve);
    stagedFrame_ = time_.frameCount();
    return true;
}

double AdStage::remaining() const {
    if (!current_) return 0;
    // An ad shown at 10 with length 5 has 2 seconds left at 13 and 0 at 20. Reaching zero does not
    // end the ad.
    return std::max(0.0, current_->shownAt + current_->length - time_.unscaledTimeExact());
}

bool AdStage::choose(AdChoice choice) {
    // Heard before the check, so a choice made with no ad on screen is reported too.
    if (choiceTap) choiceTap(choice);
    if (!current_) return false;
    // Clear first: the outcome may put the next ad on screen.
    auto resolve = std::move(resolve_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    resolve_ = nullptr;
    current_.reset();
    if (resolve) resolve(choice);
    return true;
}

void AdStage::frameStart() {
    // An ad staged in frame 7 is left alone until a later frame starts, even one staged by another
    // ad's callback.
    if (!current_ || policy_ == AdPolicy::Manual || stagedFrame_ == time_.frameCount()) return;
    switch (policy_) {
        case AdPolicy::Finish:
            choose(AdChoice::Finish);
            break;
        case AdPolicy::Close:
            choose(AdChoice::Close);
            break;
        case AdPolicy::Fail:
            choose(AdChoice::Fail);
            break;
        case AdPolicy::Manual:
            break;
    }
}

const char* AdStage::choiceName(AdChoice choice) {
    switch (choice) {
        case AdChoice::Finish:
            return "finish";
        case AdChoice::Close:
            return "close";
        case AdChoice::Fail:
            return "fail";
    }
    return "?";
}

std::optional<AdPolicy> AdStage::policyFromName(const std::string& name) {
    if (name == "manual") return AdPolicy::Manual;
    if (name == "finish") return AdPolicy::Finish;
    if (name == "close") return AdPolicy::Close;
    if (name == "fail") return AdPolicy::Fail;
    return std::nullopt;
}

}  // namespace bc
