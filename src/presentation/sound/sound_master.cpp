/*
 * Plays music on one looping source and short clips on temporary child objects, each run by a
 * routine, with four user settings deciding what is heard and how loudly. Awake claims the service
 * slot; Start loads the settings, starts the music and only then marks the manager ready. The
 * setters update a field, raise events, store the value when saving is on, and reach the sources
 * through ApplyVolume, PlayCurrentMusic or StopAllClip. Fades share one tween id, so the last is
 * cancelled before a new one begins.
 */
#include "presentation/sound/sound_master.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/time_state.h"
#include "presentation/sound/sound_source.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// A damaged store may hold anything; a volume is always a share of full loudness.
float CleanVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

// True when just one of the two is silent: 0.4 to 0 counts, 0.4 to 0.7 does not.
bool CrossedZero(float before, float after) {
    return (before <= 0.0f) != (after <= 0.0f);
}

}  // namespace

SoundMaster::~SoundMaster() = default;

SoundMaster* SoundMaster::Instance() {
    return CurrentService<SoundMaster>();
}

// At the default musicVolumeMult of 0.1, a volume of 0.5 gives the music 0.05.
float SoundMaster::MusicTargetVolume() const {
    return (useMusicVolumeControl ? volumeMusic_ : volume_) * musicVolumeMult;
}

void SoundMaster::Awake() {
    Log::Debug("sound base awake");
    // A manager that cannot claim the slot marks itself before asking to be destroyed, so its
    // Start and OnDestroy return early if they still run.
    if (GetRuntime().Services().Claim(this)) return;
    duplicate_ = true;
    GetRuntime().Destroy(&gameObject());
}

void SoundMaster::Start() {
    if (duplicate_) return;
    soundOn_ = musicOn_ = true;
    volume_ = volumeMusic_ = 1.0f;
    if (saveSettings) LoadSettings();

    GameObject& musicObject = GetRuntime().CreateObject("music", &gameObject());
    musicSource = musicObject.AddComponent<SoundSource>();
    musicSource->loop = true;

    tempAudioSources.clear();
    // This sets the default track, so MarkReady has to stay after it: a scene's own track
    // requested earlier would be overwritten.
    currentMusic = music;
    ApplyVolume();
    PlayCurrentMusic();
    // The interface pieces of sound wait for this (WhenReady), made before or after the manager.
    GetRuntime().Services().MarkReady(this);
}

void SoundMaster::LoadSettings() {
    soundOn_ = PlayerPrefs::GetInt(saveNameSound, 1) > 0;
    musicOn_ = PlayerPrefs::GetInt(saveNameMusic, 1) > 0;
    // Without a separate music volume the stored one is ignored and the music takes the general
    // volume. The events below are raised whether or not a value changed.
    volume_ = CleanVolume(PlayerPrefs::GetFloat(saveNameVolume, 1.0f));
    volumeMusic_ =
        useMusicVolumeControl ? CleanVolume(PlayerPrefs::GetFloat(saveNameVolumeMusic, 1.0f)) : volume_;
    ChangeVolumeEvent.Invoke(volume_);
    ChangeVolumeMusicEvent.Invoke(volumeMusic_);
    ChangeMusicOnEvent.Invoke(musicOn_);
    ChangeSoundOnEvent.Invoke(soundOn_);
    VolumeMusicOnEvent.Invoke(volumeMusic_ > 0.0f);
    VolumeOnEvent.Invoke(volume_ > 0.0f);
}

void SoundMaster::OnDestroy() {
    if (duplicate_) return;
    SimpleTween::Remove(musicVolumeTween);
}

// --- settings ---

void SoundMaster::ApplyVolume() {
    SoundSource* musicSrc = musicSource.Get();
    if (musicSrc) musicSrc->SetVolume(MusicTargetVolume());
    for (SoundSource* s : gameObject().GetComponentsInChildren<SoundSource>(true)) {
        if (s != musicSrc) s->SetVolume(volume_);
    }
}

// A NaN or an infinity keeps the old volume. Events follow the update of the field, so listeners
// can read the new value: going from 0.4 to 0 raises ChangeVolumeEvent with 0 and VolumeOnEvent
// with false. Music without a volume of its own follows, with its own pair of events.
void SoundMaster::SetVolume(float volume) {
    const float before = volume_;
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : before;
    if (volume_ != before) ChangeVolumeEvent.Invoke(volume_);
    if (CrossedZero(before, volume_)) VolumeOnEvent.Invoke(volume_ > 0.0f);
    if (!useMusicVolumeControl) {
        const float musicBefore = volumeMusic_;
        volumeMusic_ = volume_;
        if (volumeMusic_ != musicBefore) ChangeVolumeMusicEvent.Invoke(volumeMusic_);
        if (CrossedZero(musicBefore, volumeMusic_)) VolumeMusicOnEvent.Invoke(volumeMusic_ > 0.0f);
    }
    if (saveSettings) PlayerPrefs::SetFloat(saveNameVolume, volume_);
    ApplyVolume();
}

void SoundMaster::SetVolumeMusic(float volume) {
    if (!useMusicVolumeControl) return;
    const float before = volumeMusic_;
    volumeMusic_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : before;
    if (volumeMusic_ != before) ChangeVolumeMusicEvent.Invoke(volumeMusic_);
    if (CrossedZero(before, volumeMusic_)) VolumeMusicOnEvent.Invoke(volumeMusic_ > 0.0f);
    if (saveSettings) PlayerPrefs::SetFloat(saveNameVolumeMusic, volumeMusic_);
    ApplyVolume();
}

void SoundMaster::SetSound(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    if (saveSettings) PlayerPrefs::SetInt(saveNameSound, on ? 1 : 0);
    // Clips are cut off but the music goes on, as it has a switch of its own.
    if (!on) StopAllClip(false);
    ChangeSoundOnEvent.Invoke(on);
}

void SoundMaster::SetMusic(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (saveSettings) PlayerPrefs::SetInt(saveNameMusic, on ? 1 : 0);
    // PlayCurrentMusic reads musicOn_, so the field is set first; this one call then starts the
    // track or fades it out.
    PlayCurrentMusic();
    ChangeMusicOnEvent.Invoke(on);
}

// --- music ---

void SoundMaster::FadeMusic(float from, float to, Done complete) {
    SimpleTweenObject& fade = SimpleTween::Value(&gameObject(), from, to, kMusicFadeTime);
    Ref<SoundSource> source = musicSource;
    fade.SetOnUpdate([source](float v) {
        if (source) source->SetVolume(v);
    });
    fade.AddCompleteCallBack(std::move(complete));
    musicVolumeTween = fade.ID();
}

void SoundMaster::CancelMusicFade() {
    SimpleTween::Cancel(musicVolumeTween, true);
}

// Brings the source in line with currentMusic and musicOn_. A source already playing fades from
// its present loudness to the target, even when its clip is swapped; an idle one starts from 0.
void SoundMaster::PlayCurrentMusic() {
    SoundSource* source = musicSource.Get();
    if (!source || !currentMusic) return;
    CancelMusicFade();
    if (!musicOn_) {
        StopMusic();
        return;
    }
    const float target = MusicTargetVolume();
    Ref<SoundSource> ref = source;
    // Writes the exact target at the end of the fade, since the next call compares volumes with !=
    // and would fade again over a tiny difference.
    auto settle = [ref, target] {
        if (ref) ref->SetVolume(target);
    };
    if (source->IsPlaying()) {
        if (source->clip != currentMusic) {
            source->Stop();
            source->clip = currentMusic;
            source->Play();
        }
        if (source->Volume() != target) FadeMusic(source->Volume(), target, settle);
        return;
    }
    source->clip = currentMusic;
    source->SetVolume(0.0f);
    source->Play();
    FadeMusic(0.0f, target, settle);
}

void SoundMaster::StopMusic() {
    CancelMusicFade();
    SoundSource* source = musicSource.Get();
    if (!source || !source->IsPlaying()) return;
    Ref<SoundSource> ref = source;
    // From where the music is now: a fade that starts above it would be heard as a jump.
    FadeMusic(source->Volume(), 0.0f, [ref] {
        if (!ref) return;
        ref->Stop();
        ref->SetVolume(0.0f);
    });
}

void SoundMaster::ForceStopMusic() {
    CancelMusicFade();
    SoundSource* source = musicSource.Get();
    if (!source || !source->IsPlaying()) return;
    source->Stop();
    source->SetVolume(0.0f);
}

void SoundMaster::SetMusicAndPlay(SoundClipPtr clip) {
    if (!clip) return;
    // With music off the clip is still remembered, and SetMusic(true) starts it later.
    currentMusic = std::move(clip);
    PlayCurrentMusic();
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic && musicSource) StopMusic();
    SoundSource* musicSrc = musicSource.Get();
    for (SoundSource* s : gameObject().GetComponentsInChildren<SoundSource>(true)) {
        // The routine of a clip stopped while playing sees this, destroys the clip's object and
        // calls done.
        if (s != musicSrc) s->Stop();
    }
}

// --- clips ---

void SoundMaster::SoundPlayClick(float delay, Done done) {
    PlayClip(delay, buttonClick, std::move(done));
}
void SoundMaster::SoundPlayOpenWindow(float delay, Done done) {
    PlayClip(delay, openWindow, std::move(done));
}
void SoundMaster::SoundPlayCloseWindow(float delay, Done done) {
    PlayClip(delay, closeWindow, std::move(done));
}

void SoundMaster::PlayClip(float delay, SoundClipPtr clip, Done done) {
    SoundPlayClipAtPos(delay, std::move(clip), gameObject().Position(), 1.0f, std::move(done));
}

void SoundMaster::PlayClip(float delay, SoundClipPtr clip, Vector3 position, Done done) {
    SoundPlayClipAtPos(delay, std::move(clip), position, 1.0f, std::move(done));
}

void SoundMaster::SoundPlayClipAtPos(float delay, SoundClipPtr clip, Vector3 position, float volumeMultiplier,
                                     Done done) {
    // Destroyed sources are dropped first so that they do not count towards the limit. Sources
    // still waiting out their delay do count: at the default of 10, an eleventh request is
    // refused.
    std::erase_if(tempAudioSources, [](const Ref<SoundSource>& s) { return !s; });
    // Dropped requests never report back: there is nothing that finished.
    if (!soundOn_ || tempAudioSources.size() >= audioSourcesMaxCount || !IsActiveAndEnabled()) return;
    GameObject& g = GetRuntime().CreateObject("clip", &gameObject());
    g.SetPosition(position);
    auto* source = g.AddComponent<SoundSource>();
    source->SetVolume(volumeMultiplier * volume_);
    tempAudioSources.emplace_back(source);
    StartRoutine(PlayClipRoutine(source, delay, std::move(clip), std::move(done)));
}

// Parameters are taken by value, as references could dangle once the routine is suspended. The
// delay ends on a whole frame: with frames of 0.02, a delay of 0.05 is over after the third. A
// null clip plays nothing, but done is still called.
Routine SoundMaster::PlayClipRoutine(Ref<SoundSource> source, float delay, SoundClipPtr clip, Done done) {
    float elapsed = 0.0f;
    while (elapsed < delay) {
        co_await WaitForEndOfFrame{};
        elapsed += Time::deltaTime();
    }
    if (clip && source) {
        source->clip = clip;
        source->Play();
    }
    while (source && source->IsPlaying()) co_await WaitForEndOfFrame{};
    // Forgotten before done runs, so a callback that asks for another clip finds the slot free.
    ForgetSource(source);
    if (SoundSource* s = source.Get()) GetRuntime().Destroy(&s->gameObject());
    if (done) done();
}

void SoundMaster::ForgetSource(const Ref<SoundSource>& source) {
    std::erase_if(tempAudioSources, [&](const Ref<SoundSource>& s) { return !s || s == source; });
}

}  // namespace qv
