// The outside world's sandboxes: answers that arrive on a later frame in the order they fall
// due, the reachability logged when its answer changes, and the fetch outcome chosen when the
// request leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine_fixture.h"
#include "platform/sdk/backend_sandbox.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/pending_completions.h"

namespace bc::test {
namespace {

class BackendSandboxes : public ::testing::Test, public EngineFixture {
protected:
    EventLog& events = engine.addService<EventLog>(engine.time());
};

TEST_F(BackendSandboxes, CompletionsArriveOnALaterFrameInTheOrderTheyFallDue) {
    // Nothing delivers these by itself: each deliverDue call below is made by hand, and the
    // engine's clock decides what is due.
    PendingCompletions pending(engine.time());
    std::vector<std::string> order;
    // Queued out of due order on purpose, 0.1 then 0 then 0.05 seconds, so that delivery in
    // queueing order would fail.
    pending.after(0.1, [&] { order.push_back("late"); });
    pending.after(0, [&] {
        order.push_back("now");
        pending.after(0, [&] { order.push_back("queued while running"); });
    });
    pending.after(0.05, [&] { order.push_back("soon"); });
    pending.deliverDue();
    EXPECT_TRUE(order.empty()) << "nothing completes inside the frame that asked";

    // One frame at 60 a second is about 0.017 seconds, too short for the 0.05 entry. The entry
    // queued during this delivery has to wait for the next one, even with no delay.
    driver.frames(1, 60);
    pending.deliverDue();
    EXPECT_EQ(order, std::vector<std::string>{"now"});
    driver.advance(0.2, 60);
    // All three are overdue by now, and a single call delivers them sorted by due time.
    pending.deliverDue();
    EXPECT_EQ(order, (std::vector<std::string>{"now", "queued while running", "soon", "late"}));
    EXPECT_TRUE(pending.empty());
}

TEST_F(BackendSandboxes, ReachabilityIsLoggedWhenItsAnswerChanges) {
    DevicePlatformSandbox device(events);
    for (int i = 0; i < 3; ++i) device.internetReachability();
    device.setOnline(false);
    device.setOnline(false);
    // Six queries and two switches leave three records: the first answer, the switch itself and
    // the first answer after it. Repeats add nothing.
    for (int i = 0; i < 3; ++i) device.internetReachability();
    std::vector<std::string> seen;
    for (const EventRecord& r : events.records())
        seen.push_back(r.call + " " + std::get<std::string>(r.arguments.at(0).value));
    EXPECT_EQ(seen, (std::vector<std::string>{"internet_reachability local-network",
                                              "set_reachability not-reachable",
                                              "internet_reachability not-reachable"}));
}

TEST_F(BackendSandboxes, AFetchMeetsTheOutcomeChosenWhenItLeft) {
    BackendSandbox& backend = engine.addService<BackendSandbox>(events, engine.time());
    backend.setDefaults({{"IsAppOpen", true}}, [] {});
    // The remote value differs from the default, so each read below shows which of the two is in
    // use.
    backend.setRemoteValue("IsAppOpen", false);
    // Starts at a value the fetch should not report, so Completed can only come from the callback.
    TaskEnd end = TaskEnd::Canceled;
    backend.fetch(0, [&](TaskEnd e) { end = e; });
    backend.setFetchOutcome(FetchOutcome::Error);  // too late for the fetch under way
    driver.advance(1.0, 60);
    EXPECT_EQ(end, TaskEnd::Completed);
    EXPECT_EQ(backend.info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_TRUE(backend.getBooleanValue("IsAppOpen"))
        << "fetched but not activated yet: the default";
    bool activated = false;
    backend.activate([&] { activated = true; });
    // Activation also answers on a later frame, so time has to pass before the flag is checked.
    driver.advance(0.1, 60);
    ASSERT_TRUE(activated);
    EXPECT_FALSE(backend.getBooleanValue("IsAppOpen"));
}

}  // namespace
}  // namespace bc::test
