#pragma once
// The platform services every way of running the game needs, added in one place so that the
// headless runner and the front ends cannot drift apart. Only the audio output differs: the
// caller adds its mixer (silent and recording headless, synthesising in a front end).

#include <functional>
#include <memory>

namespace bc {
class Engine;
class EventLog;
class Input;
class PreferenceBackend;
class PreferenceStore;
}  // namespace bc

namespace bc::app {

struct GameServices {
    Input& input;
    EventLog& events;
    PreferenceStore& prefs;
};

// `addMixer` adds the AudioMixer service; the preference store comes last, so that it commits
// after every other service has had its end of frame.
GameServices addGameServices(Engine& engine, std::unique_ptr<PreferenceBackend> preferences,
                             const std::function<void(Engine&)>& addMixer);

}  // namespace bc::app
