#pragma once
// A plain result banner while the real victory and failure windows are not there: a centred panel
// with "Level complete!" and the stars, or "Out of moves" / "Time is up", that scales in, and
// "Tap to continue". A tap, Space or Enter calls onContinue once.

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object_ref.h"

namespace qv {

class MatchPlayer;
class SpriteRenderer;
class TextRenderer;
class WinController;

class LevelResultBanner final : public Component {
public:
    // --- settings ---
    std::function<void()> onContinue;
    // Unset ones fall back to the scene's profile and the board's win controller.
    Ref<MatchPlayer> player;
    Ref<WinController> winController;
    Vector2 panelSize{6.4f, 4.2f};
    std::string panelSprite = "panel";
    std::string starSprite = "overlay_star";
    float starSize = 1.1f;
    float scaleInSeconds = 0.3f;
    // Taps this soon after showing are ignored: the finger that fired the last shot may still
    // be on its way up.
    float tapDelaySeconds = 0.5f;
    // Above the header and every layer of level play.
    int sortingLayer = 20;

    // Shows the banner for the board's result window: "victory" or "failed"; anything else is
    // not a result and is ignored.
    void Show(const std::string& description);
    void Hide();
    bool Showing() const { return showing_; }
    const std::string& Title() const;
    int StarsLit() const { return starsLit_; }
    // The panel's scale while it scales in; 1 once it is in place.
    float PanelScale() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    TextRenderer* AddText(GameObject& parent, const char* name, float size, float y);
    void ShowStars(int lit, int total);
    bool TapPressed() const;
    void ScaleIn();
    std::string LossTitle() const;

    Ref<GameObject> root_;
    Ref<SpriteRenderer> panel_;
    Ref<TextRenderer> title_;
    Ref<TextRenderer> hint_;
    std::vector<Ref<SpriteRenderer>> stars_;
    bool showing_ = false;
    int starsLit_ = 0;
    double shownAt_ = 0.0;
};

}  // namespace qv
