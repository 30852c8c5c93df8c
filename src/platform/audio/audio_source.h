#pragma once
// A sound source on an object: one main clip (play, pause, stop, loop) and any number of
// one-shots laid over it. The engine keeps time for it, in game time: a clip that does not loop
// stops playing once its length has passed, and a time scale of 0 holds every sound where it is.
// Whatever is started goes to the engine's AudioMixer; without one the source still keeps
// time, so the game behaves the same, and says once that nothing is heard.
//
// isPlaying is about the main clip only: one-shots are fire-and-forget and never make a source
// look busy. play() always starts from the beginning; unPause() resumes. A source that is
// switched off (disabled, or its object inactive) is silent: switching it off stops every
// sound, playing it is refused, and switching it on plays its clip when playOnAwake is set.

#include <optional>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/engine/component.h"

namespace bc {

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // Changing the clip stops the main clip that is playing.
    void setClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    void play();
    // volumeScale multiplies the source volume for this sound alone; 0 or more.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void stop();   // the main clip and every one-shot
    void pause();  // the same, keeping their places
    void unPause();

    bool isPlaying() const;
    bool isPaused() const { return main_ && main_->paused; }
    float time() const;  // seconds into the main clip
    int oneShotsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioVoiceId id = 0;
        AudioClipPtr clip;
        float scale = 1;
        bool oneShot = false;
        double played = 0;  // seconds heard before the current run
        double since = 0;   // game time the current run began
        bool paused = false;
    };

    double now() const;
    double position(const Voice& v) const;
    bool finished(const Voice& v) const;
    AudioVoiceSettings settingsOf(const Voice& v) const;
    // Forgets voices that have ended on their own.
    void prune();
    // The mixer, or null after saying once that there is none.
    AudioMixer* mixer();
    bool refuseWhenOff(const char* operation);
    AudioVoiceId startVoice(const Voice& v);
    void pushSettings();

    AudioClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool toldNoMixer_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace bc
