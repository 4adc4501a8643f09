#pragma once
// A plain header along the top of the view while the full head-up display is not there: the level
// number, the score, the moves or the time left, and the progress of the level's target, on a soft
// translucent strip. It follows the profile's and the win controller's change events; either may
// go away before it does.

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/text_renderer.h"

namespace qv {

class GameTarget;
class MatchPlayer;
class SpriteRenderer;
class WinController;

class LevelHeaderText final : public Component {
public:
    // --- settings ---
    // Unset ones fall back to the scene's profile and the board's win controller.
    Ref<MatchPlayer> player;
    Ref<WinController> winController;
    float fontSize = 0.36f;
    float targetFontSize = 0.3f;
    float stripHeight = 1.15f;
    float sideMargin = 0.3f;
    std::string stripSprite = "panel";
    Color stripColor{0.08f, 0.1f, 0.25f, 0.45f};
    Color textColor = Color::White();
    // Above every layer of level play.
    int sortingLayer = 10;

    // --- the texts as shown, for tests and tools ---
    const std::string& LevelText() const;
    const std::string& ScoreText() const;
    const std::string& MovesText() const;
    const std::string& TargetText() const;

    // "1:05" for 65 seconds.
    static std::string FormatTime(int seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    TextRenderer* AddText(const char* name, float size, TextAlignment alignment);
    void Follow();
    void FollowTarget(GameTarget* target);
    void Unfollow();
    void Refresh();
    void Layout();
    WinController* Win() const;

    Ref<SpriteRenderer> strip_;
    Ref<TextRenderer> level_;
    Ref<TextRenderer> score_;
    Ref<TextRenderer> moves_;
    Ref<TextRenderer> target_;

    Ref<MatchPlayer> followedPlayer_;
    Ref<WinController> followedWin_;
    // Owned by the win controller: only touched while followedWin_ is alive.
    GameTarget* followedTarget_ = nullptr;
    bool everFollowedWin_ = false;
    EventToken scoreToken_ = 0;
    EventToken movesToken_ = 0;
    EventToken tickToken_ = 0;
    EventToken timeLevelToken_ = 0;
    EventToken countToken_ = 0;
};

}  // namespace qv
