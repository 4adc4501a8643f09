/*
 * Turns game events into sounds. Start subscribes to collected bubbles, the result and the shot;
 * the pop and shot handlers only queue work, which Update plays as time passes, while a result
 * plays at once. Swaps have no event here and are found by comparing frames. The tokens and
 * followed objects are kept so that OnDestroy can unsubscribe from the same sources.
 */
#include "presentation/sound/level_sounds.h"

#include <algorithm>

#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/result/win_controller.h"
#include "platform/time_state.h"
#include "presentation/sound/sound_master.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {

bool LevelSounds::Silent() {
    return GetAudioDevice().IsSilent();
}

void LevelSounds::Play(const char* name, float volume, bool loop) {
    if (Silent()) return;
    SoundLibrary& lib = sounds ? *sounds : ownSounds_;
    SoundClipPtr clip = lib.FindSound(name);
    if (!clip) return;
    // With the sound manager in the scene its on/off setting, volume and source limit apply.
    if (!loop) {
        // Loops skip the manager, because stopping the music later needs the voice id that the
        // device returns.
        if (SoundMaster* master = SoundMaster::Instance()) {
            master->SoundPlayClipAtPos(0.0f, clip, Vector3{}, volume, nullptr);
            return;
        }
    }
    const VoiceId voice = GetAudioDevice().Play(clip, std::clamp(volume, 0.0f, 1.0f), loop);
    if (loop) musicVoice_ = voice;
}

void LevelSounds::Start() {
    Ref<LevelSounds> self(this);
    collectToken_ = GameEvents::Current().CollectGridObjectEvent.Add([self](int) {
        // The cap applies to pops still waiting: ten bubbles collected in one frame leave four
        // with the default setting.
        if (self) self->queuedPops_ = std::min(self->queuedPops_ + 1, self->maxQueuedPops);
    });
    FollowWinController();
    FollowShooter();
    if (playMusic) Play("music", musicVolume, true);
}

void LevelSounds::FollowWinController() {
    WinController* win = winController.Get();
    if (!win) {
        // A board controller of another type casts to null, and the level then has no win or loss
        // sound.
        if (GameBoard* board = GameBoard::Instance())
            win = dynamic_cast<WinController*>(board->winController);
    }
    if (!win) return;
    followedWin_ = win;
    Ref<LevelSounds> self(this);
    winToken_ = win->LevelWinEvent.Add([self] {
        if (self) self->OnResult(true);
    });
    looseToken_ = win->LevelLooseEvent.Add([self] {
        if (self) self->OnResult(false);
    });
}

void LevelSounds::FollowShooter() {
    BubblesShooter* launcher = shooter ? shooter.Get() : BubblesShooter::Instance();
    if (!launcher) return;
    followedShooter_ = launcher;
    Ref<LevelSounds> self(this);
    Ref<BubblesShooter> ref(launcher);
    // At the shot the flight path to the landing cell is already known.
    shootToken_ = launcher->ShootEvent.Add([self, ref] {
        // The shot can be raised after either side has gone, so both references are tested before
        // use.
        if (!self || !ref || !ref->RaySelector()) return;
        self->PlanFlight(ref->RaySelector()->ShootLineLengthsFT(), ref->speed);
    });
}

void LevelSounds::PlanFlight(const std::vector<float>& legEnds, float speed) {
    if (legEnds.empty() || speed <= 0.0f) return;
    if (playBounces) {
        // The last leg ends at the landing, so it is left out here. Ends of 3, 7 and 10 at speed 5
        // plan bounces at 0.6 and 1.4 seconds and the landing at 2.0.
        for (std::size_t i = 0; i + 1 < legEnds.size(); ++i) {
            if (legEnds[i] > 0.0f) planned_.push_back({legEnds[i] / speed, "bounce"});
        }
    }
    planned_.push_back({legEnds.back() / speed, "land"});
}

void LevelSounds::OnResult(bool won) {
    if (musicVoice_ != kNoVoice) GetAudioDevice().Stop(musicVoice_);
    musicVoice_ = kNoVoice;
    // Pops and flight sounds still waiting are dropped, so they don't trail into the win or loss
    // clip.
    queuedPops_ = 0;
    planned_.clear();
    Play(won ? "win" : "lose", effectsVolume);
}

void LevelSounds::Update() {
    const float dt = Time::deltaTime();
    PlayQueuedPops(dt);
    PlayPlanned(dt);
    WatchSwap();
}

void LevelSounds::PlayQueuedPops(float dt) {
    // The cooldown stops at zero, so a long quiet spell saves up no extra pops. At 60 frames a
    // second the default 0.045 seconds lets one out every third frame.
    popCooldown_ = std::max(0.0f, popCooldown_ - dt);
    if (queuedPops_ <= 0 || popCooldown_ > 0.0f) return;
    --queuedPops_;
    popCooldown_ = popInterval;
    Play("pop", popVolume);
}

void LevelSounds::PlayPlanned(float dt) {
    // Due clips are collected first and played after their entries are erased, so each one sounds
    // once; several can fall due in the same frame.
    std::vector<const char*> due;
    for (Planned& p : planned_) {
        p.at -= dt;
        if (p.at <= 0.0f) due.push_back(p.clip);
    }
    std::erase_if(planned_, [](const Planned& p) { return p.at <= 0.0f; });
    for (const char* clip : due) Play(clip, effectsVolume);
}

void LevelSounds::WatchSwap() {
    const BubblesShooter* launcher = followedShooter_.Get();
    if (!launcher) return;
    ShootBubble* current = launcher->shootBubble();
    ShootBubble* next = launcher->shootBubbleNext();
    // Both halves must match: after a shot the next ball may move up to current, but the old
    // current does not become next.
    if (current && next && current == lastNext_.Get() && next == lastCurrent_.Get())
        Play("swap", effectsVolume);
    lastCurrent_ = current;
    lastNext_ = next;
}

void LevelSounds::OnDestroy() {
    GameEvents::Current().CollectGridObjectEvent.Remove(collectToken_);
    // Uses the objects followed since Start, as the public references may have been set to others
    // meanwhile.
    if (WinController* win = followedWin_.Get()) {
        win->LevelWinEvent.Remove(winToken_);
        win->LevelLooseEvent.Remove(looseToken_);
    }
    if (BubblesShooter* launcher = followedShooter_.Get()) launcher->ShootEvent.Remove(shootToken_);
    // A looping voice does not end by itself, so it is stopped along with the level.
    if (musicVoice_ != kNoVoice) GetAudioDevice().Stop(musicVoice_);
    musicVoice_ = kNoVoice;
}

}  // namespace qv
