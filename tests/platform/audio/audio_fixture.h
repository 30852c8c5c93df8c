#pragma once
// An engine with a recording mixer and a log reader. Frames run at 8 per second so every step
// (0.125 s) is exact in binary and sound lengths can be compared without slack.

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/silent_mixer.h"
#include "platform/engine/engine_fixture.h"

namespace bc::test {

constexpr int kFps = 8;

struct AudioFixture : ::testing::Test, EngineFixture {
    MemoryLogSink logged{engine.log()};
    SilentMixer& mixer = engine.addService<SilentMixer>(engine);
    AudioClipPtr music = AudioClip::make("music", 2);
    AudioClipPtr click = AudioClip::make("click", 0.25f);
    AudioClipPtr coin = AudioClip::make("coin", 0.5f);

    AudioSource& makeSource(const char* name, AudioClipPtr clip = nullptr, bool loop = false) {
        AudioSource* source = nullptr;
        engine.build([&] {
            source = &engine.createObject(name).addComponent<AudioSource>();
            source->setPlayOnAwake(false);
            source->setClip(std::move(clip));
            source->setLoop(loop);
        });
        return *source;
    }

    void frames(int count) { driver.frames(count, kFps); }

    int count(MixerRecord::Kind kind) const {
        int n = 0;
        for (const auto& r : mixer.records()) n += r.kind == kind;
        return n;
    }
};

}  // namespace bc::test
