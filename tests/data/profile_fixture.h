#pragma once
// A world for the profile and its services: an engine on a hand-driven clock with an in-memory
// preference store, the event log, the three analytics sandboxes and the stand-ins for
// components that arrive later. Helpers build a profile or a fan-out on its own object.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/controller.h"
#include "platform/engine/engine_fixture.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/attribution_sandbox.h"
#include "platform/sdk/event_analytics_sandbox.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"
#include "services/analytics_manager.h"
#include "services/stand_in_instances.h"

namespace bc::test {

class ProfileFixture : public ::testing::Test, public EngineFixture {
protected:
    EventLog& events = engine.addService<EventLog>(engine.time());
    PreferenceStore& prefs = engine.addService<PreferenceStore>(
        std::make_unique<MemoryPreferenceBackend>(), engine.log());
    EventAnalyticsSandbox& eventAnalytics = engine.addService<EventAnalyticsSandbox>(events);
    GameAnalyticsSandbox& gameAnalytics = engine.addService<GameAnalyticsSandbox>(events);
    AttributionSandbox& attribution = engine.addService<AttributionSandbox>(events);
    StandInInstances& standIns = engine.addService<StandInInstances>();
    MemoryLogSink logLines{engine.log()};

    template <class T>
    T& buildOn(const std::string& objectName) {
        T* made = nullptr;
        engine.build([&] { made = &engine.createObject(objectName).addComponent<T>(); });
        return *made;
    }
    Controller& makeProfile(const std::string& objectName = "Profile") {
        return buildOn<Controller>(objectName);
    }
    AnalyticsManager& makeFanOut(const std::string& objectName = "Analytics") {
        return buildOn<AnalyticsManager>(objectName);
    }

    // The names of one SDK call's records, in order.
    std::vector<std::string> names(const char* sdk, const char* call) const {
        std::vector<std::string> out;
        for (const EventRecord* r : events.find(sdk, call)) {
            const EventValue* v = r->argument("name");
            out.push_back(v ? std::get<std::string>(*v) : "<none>");
        }
        return out;
    }
    std::vector<std::string> eventNames() const {
        return names(EventAnalyticsSandbox::kSdk, "log_event");
    }
    std::vector<std::string> designNames() const {
        return names(GameAnalyticsSandbox::kSdk, "design_event");
    }
};

}  // namespace bc::test
