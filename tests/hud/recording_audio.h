/*
 * Takes the place of the real audio output in the sound tests and keeps a record of what was asked
 * of it. It installs itself on construction and uninstalls on destruction, so it has to be created
 * before the sound objects and outlive them. Stopped voices stay in the map marked as not playing,
 * so a test can still inspect them.
 */
#pragma once
// An audio device that remembers what it was asked to play; voices play until the test ends them
// or the game stops them.

#include <map>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace qv::hudtest {

class RecordingAudio final : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        bool playing = true;
    };

    RecordingAudio() { SetAudioDevice(this); }
    // Clears the device whichever one is installed, so two recorders must not overlap.
    ~RecordingAudio() override { SetAudioDevice(nullptr); }

    bool IsSilent() const override { return false; }
    // Ids count upwards and are not reused, so a restarted clip can be told from its earlier
    // voice. An empty clip gets no voice and no entry.
    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop) override {
        if (!clip) return kNoVoice;
        voices[++last] = Voice{clip->name, volume, loop, true};
        played.push_back(clip->name);
        return last;
    }
    void SetVolume(VoiceId v, float volume) override {
        // The check matters: indexing the map with an unknown id would add a new voice that counts
        // as playing.
        if (voices.count(v)) voices[v].volume = volume;
    }
    void Stop(VoiceId v) override {
        if (voices.count(v)) voices[v].playing = false;
    }
    void StopAll() override {
        for (auto& [id, v] : voices) v.playing = false;
    }
    bool IsPlaying(VoiceId v) const override {
        auto it = voices.find(v);
        return it != voices.end() && it->second.playing;
    }
    // Clips that end by themselves.
    void FinishAll() {
        // Looping voices are left alone, as a loop does not end by itself; the music thus plays
        // on.
        for (auto& [id, v] : voices)
            if (!v.loop) v.playing = false;
    }
    int PlayingCount() const {
        int n = 0;
        for (auto& [id, v] : voices) n += v.playing ? 1 : 0;
        return n;
    }

    std::map<VoiceId, Voice> voices;
    std::vector<std::string> played;
    VoiceId last = kNoVoice;
};

inline SoundClipPtr Clip(const std::string& name) {
    auto c = std::make_shared<SoundClip>();
    c->name = name;
    // Silent but not empty, so the clip has a length.
    c->samples.assign(441, 0);
    return c;
}

}  // namespace qv::hudtest
