/*
 * Lets audio tests check sounds, vibrations and stored settings by reading records held in memory.
 * The fixture's members add the services to the engine, the constructor then builds the profile,
 * and a test calls makeSound for a fully wired SoundController. Sounds started on its sources
 * reach the mixer, and played turns the mixer's record into strings to compare.
 */
#pragma once
// A world for the audio tests: an engine on a hand-driven clock with a recording mixer and
// haptics, an in-memory preference store and the profile. `makeSound` builds an audio
// component with numbered clips ("click0", "click1", ...) on named sources, so a test can say
// which clip played where.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/haptics_controller.h"
#include "audio/sound_controller.h"
#include "data/controller.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_mixer.h"
#include "platform/engine/engine_fixture.h"
#include "platform/haptics/recording_haptics.h"
#include "platform/prefs/memory_preference_backend.h"
#include "platform/prefs/preference_store.h"

namespace bc::test {

// Numbering starts at 0, so a count of 4 ends with "hit3" for the stem "hit"; a count of 0 gives
// an empty list.
inline std::vector<AudioClipPtr> numberedClips(const std::string& stem, int count) {
    std::vector<AudioClipPtr> clips;
    for (int i = 0; i < count; ++i) clips.push_back(AudioClip::make(str(stem, i), 0.2f));
    return clips;
}

// Covers only the lists whose length a test may choose; makeSound fixes the popup, slider, hit and
// scope counts itself.
struct SoundSetup {
    int tracks = 3;
    int clicks = 5;
    int deaths = 3;
};

class AudioFixture : public ::testing::Test, public EngineFixture {
protected:
    // Base classes are constructed before members, so the engine already exists here. Members
    // follow in declaration order, which attaches this sink before the services are added.
    MemoryLogSink logLines{engine.log()};
    SilentMixer& mixer = engine.addService<SilentMixer>(engine);
    RecordingHaptics& haptics = engine.addService<RecordingHaptics>(engine);
    PreferenceStore& prefs = engine.addService<PreferenceStore>(
        std::make_unique<MemoryPreferenceBackend>(), engine.log());
    // Stays null until the constructor body runs, by which time the services above are in place.
    Controller* profile = nullptr;

    AudioFixture() {
        // The flag is static and outlives a test, so it is set at both ends: a test that turns
        // vibration off does not affect the next one.
        HapticsController::isVibrations = true;
        engine.build(
            [&] { profile = &engine.createObject("Controller").addComponent<Controller>(); });
    }
    ~AudioFixture() override { HapticsController::isVibrations = true; }

    static AudioSource& source(Engine& e, Transform& parent, const std::string& name,
                               float volume = 1) {
        AudioSource& s = e.createObject(name, &parent).addComponent<AudioSource>();
        // A source that played on waking would add an entry to the mixer's record that the test
        // never asked for.
        s.setPlayOnAwake(false);
        s.setVolume(volume);
        return s;
    }

    // Tracks "Track0".. with loops "loop0".., inactive; effect sources named after their fields.
    SoundController& makeSound(const SoundSetup& setup = {}, const std::string& name = "Sound") {
        SoundController* made = nullptr;
        engine.build([&] {
            GameObject& root = engine.createObject(name);
            made = &root.addComponent<SoundController>();
            SoundController& s = *made;
            for (int i = 0; i < setup.tracks; ++i) {
                GameObject& track = engine.createObject(str("Track", i), &root.transform());
                // Tracks do not go through source(), so they keep the default play-on-awake
                // setting. They are handed over inactive, which leaves switching one on to the
                // code under test.
                AudioSource& music = track.addComponent<AudioSource>();
                music.setClip(AudioClip::make(str("loop", i), 10));
                music.setLoop(true);
                track.setActive(false);
                s.Musics.emplace_back(track);
            }
            s.soundSource = source(engine, root.transform(), "soundSource");
            s.soundSource2 = source(engine, root.transform(), "soundSource2", 0.7f);
            s.soundSource3 = source(engine, root.transform(), "soundSource3", 0.6f);
            s.soundSource4 = source(engine, root.transform(), "soundSource4");
            // This source and finalActionSource carry a looping clip of their own, so once started
            // they run until something stops them.
            AudioSource& typing = source(engine, root.transform(), "typingSourcse");
            typing.setClip(AudioClip::make("typing", 1));
            typing.setLoop(true);
            s.typingSourcse = typing;
            AudioSource& finalAction = source(engine, root.transform(), "finalActionSource");
            finalAction.setClip(AudioClip::make("finalAction", 1));
            finalAction.setLoop(true);
            s.finalActionSource = finalAction;
            // Single clips are named after their fields, so playing this one on soundSource shows
            // up as "soundSource.WinSound".
            s.WinSound = AudioClip::make("WinSound", 1);
            s.LoseSound = AudioClip::make("LoseSound", 1);
            s.ProgressSound = AudioClip::make("ProgressSound", 1);
            s.GunRewardMusic = AudioClip::make("GunRewardMusic", 1);
            s.CoinCollected = AudioClip::make("CoinCollected", 1);
            s.bloodParticle = AudioClip::make("bloodParticle", 1);
            s.clickSounds = numberedClips("click", setup.clicks);
            s.popupSounds = numberedClips("popup", 2);
            s.sliderSound = numberedClips("slider", 3);
            s.HitEffectSound = numberedClips("hit", 4);
            s.scopeSounds = numberedClips("scope", 1);
            s.deathsound = numberedClips("death", setup.deaths);
        });
        // The dereference relies on build running the lambda before it returns.
        return *made;
    }

    // The index must lie between 0 and setup.tracks - 1: nothing checks it, and a negative value
    // becomes a huge one in the cast.
    AudioSource& track(const SoundController& s, int i) const {
        return *s.Musics[static_cast<size_t>(i)]->getComponent<AudioSource>();
    }

    // "<source>.<clip>" for each sound started since the last clear, in order.
    std::vector<std::string> played() const {
        // The result is a copy and the mixer's record is not cleared, so a second call lists the
        // earlier sounds again.
        std::vector<std::string> out;
        for (const auto& r : mixer.plays()) out.push_back(r.source + "." + r.clip);
        return out;
    }
};

}  // namespace bc::test
