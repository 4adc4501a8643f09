#pragma once
// A button for one chosen level outside the map's road: greyed while that level is still locked,
// and entering it (without a lives check) once it is open.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace qv {

class MatchPlayer;

class UIImage;
class UIText;

class LevelSelectMap final : public Component {
public:
    static inline const std::string savePrefix = "qvbubbles_";

    int LevelSelected = 0;
    Ref<UIText> levelNumber;
    std::string prefix = "Level ";
    int Count = 0;
    Ref<UIImage> ButtonNormal;
    SpritePtr ButtonGrey;
    int nextLevel = 0;

    std::function<void(int buildIndex)> loadScene;

    void MoveToScene(int sceneID);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowNextLevel(const MatchPlayer& profile);
};

}  // namespace qv
