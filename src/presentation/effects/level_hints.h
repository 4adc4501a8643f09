#pragma once
// Pictures that depend on the level being played (read at start): the how-to-play hint of the
// first three levels, and a picture swapped on the first levels.

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace qv {

class GameObject;
class UIImage;

class Tutorial final : public Component {
public:
    static constexpr int kHintLevels = 3;

    // The hint as a whole, hidden on the levels without one.
    Ref<GameObject> image;
    SpritePtr image1;
    SpritePtr image2;
    SpritePtr image3;
    // Shows the picture of the level.
    Ref<UIImage> Default;

    // Shows the hint when hidden and hides it when shown.
    void Test();

protected:
    void Start() override;
};

class colorSet final : public Component {
public:
    static constexpr int kLastLevel = 3;

    Ref<UIImage> oldImage;
    SpritePtr newImage;

protected:
    void Start() override;
};

}  // namespace qv
