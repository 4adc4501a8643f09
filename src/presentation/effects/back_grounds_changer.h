#pragma once
// Steps the scene's background through a list of pictures, one per call, round and round. One per
// scene: a second copy removes its own object.

#include <vector>

#include "platform/component.h"
#include "platform/sprite.h"

namespace qv {

class BackGroundsChanger final : public Component {
public:
    static BackGroundsChanger* Instance();

    std::vector<SpritePtr> backGrounds;
    int bgNumber = 0;

    void SetNextSprite();

protected:
    void Awake() override;

private:
    bool duplicate_ = false;
};

}  // namespace qv
