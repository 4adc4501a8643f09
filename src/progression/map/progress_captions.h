#pragma once
// Small map elements that show progress: the current level caption, star-count pictures of one
// level, and an element shown only within a range of passed levels.

#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/sprite.h"

namespace qv {

class MatchPlayer;

class GameObject;
class UIImage;
class UIText;

// "Level: 3" for level index 2, every frame.
class CurrentLevelText final : public Component {
public:
    int sceneNumber = 1;
    std::string prefix = "Level: ";
    Ref<UIText> _title;

protected:
    void Update() override;
};

// The picture for the stored stars of one level (indices 0 to 119); no stars leaves it alone.
class SetStarsCountImage final : public Component {
public:
    static constexpr int kLevelLimit = 120;
    static inline const std::string savePrefix = "qvbubbles_";

    Ref<UIText> levelNumber;
    std::string prefix = "Level ";
    int LevelSelected = 0;
    Ref<UIImage> NoStars;
    SpritePtr OneStar, TwoStars, ThreeStars;

protected:
    void Start() override;
};

// Walks the first 50 levels counting up from Level; with the default of -1 every step matches, so
// the picture ends with the stars of the highest of them that has any. Then the next level's caption.
class SetStarImage final : public Component {
public:
    static constexpr int kLevelLimit = 50;
    static inline const std::string savePrefix = "qvbubbles_";

    int LevelSelected = 0;
    Ref<UIText> levelNumber;
    std::string prefix = "Level ";
    int Count = 0;
    int Level = -1;
    Ref<UIImage> NoStars;
    SpritePtr OneStar, TwoStars, ThreeStars;
    int nextLevel = 0;

protected:
    void Start() override;

private:
    void ShowNextLevel(const MatchPlayer& profile);
};

// Shows controlledElement exactly while minLevel <= top passed level <= maxLevel.
class SetActiveByLevelRange final : public Component {
public:
    int minLevel = 0;
    int maxLevel = 0;
    Ref<GameObject> controlledElement;

protected:
    void Start() override;

private:
    void Apply(const MatchPlayer& profile);
};

// The picture for 1, 2 or 3 stars; nullptr for any other count.
SpritePtr StarsSprite(int stars, const SpritePtr& one, const SpritePtr& two, const SpritePtr& three);

}  // namespace qv
