#pragma once
// A world for the backend start-up, the connection check, the publisher bridge, the review and
// the consent flow: the profile world with every outside-world sandbox added the way the game
// adds them, and the first scene's backend objects built with the shipped builder.

#include <string>
#include <vector>

#include "data/global_constant.h"
#include "data/profile_fixture.h"
#include "platform/sdk/backend_sandbox.h"
#include "platform/sdk/consent_sandbox.h"
#include "platform/sdk/crash_reporting.h"
#include "platform/sdk/device_platform_sandbox.h"
#include "platform/sdk/publisher_plugin_sandbox.h"
#include "platform/sdk/review_sandbox.h"
#include "scenes/backend_objects.h"

namespace bc::test {

class BackendWorld : public ProfileFixture {
protected:
    static constexpr int kFps = 60;

    DevicePlatformSandbox& device = engine.addService<DevicePlatformSandbox>(events);
    BackendSandbox& backend = engine.addService<BackendSandbox>(events, engine.time());
    CrashReportingSandbox& crashes = engine.addService<CrashReportingSandbox>(events);
    ReviewSandbox& review = engine.addService<ReviewSandbox>(events, engine.time());
    ConsentSandbox& consent = engine.addService<ConsentSandbox>(events, engine.time());
    PublisherPluginSandbox& plugin = engine.addService<PublisherPluginSandbox>(events);

    BackendWorld() { GlobalConstant::IsAppOpen = true; }
    ~BackendWorld() override { GlobalConstant::IsAppOpen = true; }

    // The first scene's backend objects, after the fan-out they report to.
    void buildBackend() {
        makeFanOut();
        engine.build([&] { scenes::buildBackendObjects(engine); });
    }

    // The calls one sandbox received, in order.
    std::vector<std::string> calls(std::string_view sdk) const {
        std::vector<std::string> out;
        for (const EventRecord& r : events.records()) {
            if (r.sdk == sdk) out.push_back(r.call);
        }
        return out;
    }
    size_t count(std::string_view sdk, std::string_view call) const {
        return events.find(sdk, call).size();
    }
};

}  // namespace bc::test
