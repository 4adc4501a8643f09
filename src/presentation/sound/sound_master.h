#pragma once
// The one sound manager of the program: a looping music track that fades in and out, short clips
// each on a temporary source of its own (at most audioSourcesMaxCount at once), and the four user
// settings, stored in the preference store and announced through events when they change.

#include <functional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class SoundSource;

enum class SoundMusic : int { Sound = 0, Music = 1 };

class SoundMaster : public Component {
public:
    using Done = std::function<void()>;
    static constexpr float kMusicFadeTime = 1.0f;

    ~SoundMaster() override;

    static SoundMaster* Instance();

    // --- configuration ---
    SoundClipPtr music;
    SoundClipPtr buttonClick;
    SoundClipPtr openWindow;
    SoundClipPtr closeWindow;
    unsigned int audioSourcesMaxCount = 10;
    bool saveSettings = true;
    std::string saveNameSound = "qv_soundon";
    std::string saveNameMusic = "qv_musicon";
    std::string saveNameVolume = "qv_volume";
    std::string saveNameVolumeMusic = "qv_volume_music";
    float musicVolumeMult = 0.1f;
    bool useMusicVolumeControl = false;

    // --- settings ---
    bool SoundOn() const { return soundOn_; }
    bool MusicOn() const { return musicOn_; }
    float Volume() const { return volume_; }
    float VolumeMusic() const { return volumeMusic_; }
    // The music's loudness when it is not fading.
    float MusicTargetVolume() const;

    virtual void SetSound(bool on);
    virtual void SetMusic(bool on);
    void SetVolume(float volume);
    void SetVolumeMusic(float volume);

    // --- clips; with sound off or too many sources alive the request is dropped, done included ---
    void SoundPlayClick(float delay = 0.0f, Done done = nullptr);
    void SoundPlayOpenWindow(float delay = 0.0f, Done done = nullptr);
    void SoundPlayCloseWindow(float delay = 0.0f, Done done = nullptr);
    void PlayClip(float delay, SoundClipPtr clip, Done done = nullptr);
    void PlayClip(float delay, SoundClipPtr clip, Vector3 position, Done done);
    void SoundPlayClipAtPos(float delay, SoundClipPtr clip, Vector3 position, float volumeMultiplier,
                            Done done);

    // --- music ---
    void SetMusicAndPlay(SoundClipPtr clip);
    void PlayCurrentMusic();
    void StopMusic();
    void ForceStopMusic();
    void StopAllClip(bool stopMusic);
    void ApplyVolume();

    // --- state, for the interface and tests ---
    SoundSource* MusicSource() const { return musicSource.Get(); }
    const SoundClipPtr& CurrentMusic() const { return currentMusic; }
    std::size_t TempSourceCount() const { return tempAudioSources.size(); }
    int MusicVolumeTween() const { return musicVolumeTween; }

    Event<float> ChangeVolumeEvent;
    Event<float> ChangeVolumeMusicEvent;
    Event<bool> VolumeOnEvent;
    Event<bool> VolumeMusicOnEvent;
    Event<bool> ChangeSoundOnEvent;
    Event<bool> ChangeMusicOnEvent;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LoadSettings();
    void FadeMusic(float from, float to, Done complete);
    void CancelMusicFade();
    Routine PlayClipRoutine(Ref<SoundSource> source, float delay, SoundClipPtr clip, Done done);
    void ForgetSource(const Ref<SoundSource>& source);

    Ref<SoundSource> musicSource;
    SoundClipPtr currentMusic;
    std::vector<Ref<SoundSource>> tempAudioSources;
    int musicVolumeTween = -1;
    bool soundOn_ = true;
    bool musicOn_ = true;
    float volume_ = 1.0f;
    float volumeMusic_ = 1.0f;
    bool duplicate_ = false;
};

}  // namespace qv
