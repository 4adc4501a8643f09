#pragma once
// Small pieces that connect scene objects to the sound manager: a click sound for any button,
// a clip played on request, the music of a scene and a clip played when a scene starts.

#include "platform/audio.h"
#include "platform/component.h"

namespace qv {

class ButtonClickSound final : public Component {
public:
    // The manager's button click when unset.
    SoundClipPtr clickSound;

    void ClickSound();

protected:
    void Start() override;

private:
    bool added_ = false;
};

class PlaySound final : public Component {
public:
    SoundClipPtr clip;
    float delay = 0.0f;

    void PlayClip();
};

class StartMusic final : public Component {
public:
    SoundClipPtr startClip;

protected:
    void Start() override;
};

class StartSound final : public Component {
public:
    SoundClipPtr startClip;
    float delay = 0.0f;

protected:
    void Start() override;
};

}  // namespace qv
