#pragma once
// The level's sounds until the full sound system arrives: a pop per collected bubble (a big burst
// gives a short crackle of a few pops, not one per bubble), a bounce at each wall the shot
// touches, the landing, the launcher's swap, the win or loss, and the quiet music loop. On a
// silent audio device it plays nothing at all.

#include <vector>

#include "art/sounds.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"

namespace qv {

class BubblesShooter;
class ShootBubble;
class WinController;

class LevelSounds final : public Component {
public:
    // --- settings ---
    float effectsVolume = 0.8f;
    float popVolume = 0.55f;
    float musicVolume = 0.18f;
    bool playMusic = true;
    bool playBounces = true;
    // A burst queues at most this many pops, played this far apart.
    int maxQueuedPops = 4;
    float popInterval = 0.045f;
    // Unset ones fall back to the scene's launcher and the board's win controller.
    Ref<BubblesShooter> shooter;
    Ref<WinController> winController;
    // The clips; the component's own library when unset.
    SoundLibrary* sounds = nullptr;

    // Plans the bounce and landing sounds of a flight along legs ending at these distances
    // (cumulative, world units) at this speed; the launcher's shot calls it.
    void PlanFlight(const std::vector<float>& legEnds, float speed);
    int QueuedPops() const { return queuedPops_; }
    VoiceId MusicVoice() const { return musicVoice_; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Planned {
        float at = 0.0f;  // seconds from now
        const char* clip = "";
    };

    static bool Silent();
    void Play(const char* name, float volume, bool loop = false);
    void FollowWinController();
    void FollowShooter();
    void OnResult(bool won);
    void PlayQueuedPops(float dt);
    void PlayPlanned(float dt);
    void WatchSwap();

    SoundLibrary ownSounds_;
    EventToken collectToken_ = 0;
    EventToken winToken_ = 0;
    EventToken looseToken_ = 0;
    EventToken shootToken_ = 0;
    Ref<WinController> followedWin_;
    Ref<BubblesShooter> followedShooter_;
    VoiceId musicVoice_ = kNoVoice;
    int queuedPops_ = 0;
    float popCooldown_ = 0.0f;
    std::vector<Planned> planned_;
    // The launcher's two balls at the last frame: they trade places when it swaps.
    Ref<ShootBubble> lastCurrent_;
    Ref<ShootBubble> lastNext_;
};

}  // namespace qv
