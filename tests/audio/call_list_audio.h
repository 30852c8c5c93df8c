#pragma once
// Audio output and vibration for the tests of other subsystems: every sound that starts and
// every pulse becomes one line of a shared call list, alongside the lines of other stand-ins, so
// a test checks the order of sounds, vibrations and other calls together. A sound reads
// "<source>.<clip>" ("soundSource2.coin", "oneTimePLayer.throw", "MenuMusic.menu"), a pulse
// "Vibrate <hundredths of a second>" ("Vibrate 6").

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/log.h"
#include "platform/haptics/haptics.h"

namespace bc::test {

using CallList = std::shared_ptr<std::vector<std::string>>;

class CallListMixer final : public AudioMixer {
public:
    CallListMixer(Engine& engine, CallList calls) : AudioMixer(engine), calls_(std::move(calls)) {}

protected:
    void onStart(const AudioVoice& voice) override {
        calls_->push_back(voice.sourceName + "." + (voice.clip ? voice.clip->name() : "<none>"));
    }
    void onStop(AudioVoiceId) override {}
    void onPause(AudioVoiceId, bool) override {}
    void onChange(AudioVoiceId, const AudioVoiceSettings&) override {}

private:
    CallList calls_;
};

class CallListHaptics final : public Haptics {
public:
    CallListHaptics(Engine& engine, CallList calls) : Haptics(engine), calls_(std::move(calls)) {}

protected:
    void onConstant(const HapticEffect& effect) override {
        calls_->push_back(str("Vibrate ", std::lround(effect.duration * 100)));
    }

private:
    CallList calls_;
};

}  // namespace bc::test
