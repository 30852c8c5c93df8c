#pragma once
// A small game world for the level and menu tests: an engine on a hand-driven clock with a
// preference store in memory, the profile, the analytics fan-out writing to the game-analytics
// sandbox, the scene's audio objects, and stand-ins for the components of later work that record
// what they were asked.

#include <memory>
#include <string>
#include <vector>

#include "audio/call_list_audio.h"
#include "data/controller.h"
#include "level/later_hooks.h"
#include "platform/engine/engine_fixture.h"
#include "platform/engine/log.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"
#include "platform/sdk/event_log.h"
#include "platform/sdk/game_analytics_sandbox.h"
#include "scenes/audio_objects.h"
#include "services/analytics_manager.h"

namespace bc::test {

struct GameWorldFixture : EngineFixture {
    MemoryLogSink logLines{engine.log()};
    PreferenceStore& prefs = engine.addService<PreferenceStore>(
        std::make_unique<MemoryPreferenceBackend>(), engine.log());
    EventLog& events = engine.addService<EventLog>(engine.time());
    GameAnalyticsSandbox& gameAnalytics = engine.addService<GameAnalyticsSandbox>(events);
    LaterInstances& later = engine.addService<LaterInstances>();
    // What the stand-ins of later components were asked, in order ("AdMob.HideBanner",
    // "AdsManager.ShowInterstitial Pause", ...).
    std::shared_ptr<std::vector<std::string>> laterCalls =
        std::make_shared<std::vector<std::string>>();
    // The scene's real audio objects; what they play and vibrate joins `laterCalls`
    // ("MenuMusic.menu", "soundSource2.coin", "oneTimePLayer.throw", "Vibrate 6").
    CallListMixer& mixer = engine.addService<CallListMixer>(engine, laterCalls);
    CallListHaptics& haptics = engine.addService<CallListHaptics>(engine, laterCalls);
    Controller* profile = nullptr;
    AnalyticsManager* analytics = nullptr;
    scenes::AudioObjects audio;

    GameWorldFixture() {
        auto calls = laterCalls;
        later.adMobHideBanner = [calls] { calls->push_back("AdMob.HideBanner"); };
        later.adsManagerShowBanner = [calls] { calls->push_back("AdsManager.ShowBanner"); };
        later.adsManagerShowInterstitial = [calls](const std::string& placement) {
            calls->push_back("AdsManager.ShowInterstitial " + placement);
        };
        engine.build([&] {
            profile = &engine.createObject("Controller").addComponent<Controller>();
            analytics = &engine.createObject("AnalyticsManager").addComponent<AnalyticsManager>();
            audio = scenes::buildAudioObjects(engine);
        });
    }

    void setCounters(int currentLevel, int levelMultiplier) {
        profile->SetCurrentLevel(currentLevel);
        profile->SetLevelMultiplier(levelMultiplier);
    }

    // The game-analytics design events sent so far, by name.
    std::vector<std::string> designEvents() const {
        std::vector<std::string> names;
        for (const EventRecord* r : events.find(GameAnalyticsSandbox::kSdk, "design_event")) {
            if (const auto* name = r->argument("name"))
                names.push_back(std::get<std::string>(*name));
        }
        return names;
    }

    // Real time passes while the game stands still, as it does under a video.
    void holdGame() { engine.time().setTimeScale(0); }

    std::string placement() const {
        return prefs.getString(Controller::kRewardedAdPlacementKey, "<none>");
    }
};

}  // namespace bc::test
