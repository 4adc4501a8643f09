/*
 * Builds a hidden panel with a title and a hint once, in Awake, and reuses it for each result.
 * Show picks the texts, lays out the stars anew, centres the panel on the main camera and starts
 * the scale tween; from then on Update waits for a tap, hides the panel and calls onContinue. The
 * panel hangs under this component's own object and is held through Refs, which are tested before
 * use, so Show does nothing before Awake has run or after the panel is gone.
 */
#include "presentation/hud/level_result_banner.h"

#include "levelplay/board/game_board.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#include "platform/time_state.h"
#include "presentation/tween/simple_tween.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

constexpr float kStartScale = 0.6f;
const Color kStarLit{1.0f, 0.86f, 0.3f, 1.0f};
const Color kStarDim{0.25f, 0.25f, 0.35f, 0.55f};

}  // namespace

const std::string& LevelResultBanner::Title() const {
    static const std::string none;
    return title_ ? title_->text : none;
}

float LevelResultBanner::PanelScale() const {
    const GameObject* root = root_.Get();
    return root ? root->LocalScale().x : 0.0f;
}

void LevelResultBanner::Awake() {
    Build();
    if (GameObject* root = root_.Get()) root->SetActive(false);
}

// The texts use order 2, over the stars at order 1 on the same sorting layer. y is measured from
// the panel's centre.
TextRenderer* LevelResultBanner::AddText(GameObject& parent, const char* name, float size, float y) {
    GameObject& g = GetRuntime().CreateObject(name, &parent);
    g.SetLocalPosition({0.0f, y, 0.0f});
    auto* t = g.AddComponent<TextRenderer>();
    t->fontSize = size;
    t->bold = true;
    t->shadow = true;
    t->sortingLayer = sortingLayer;
    t->sortingOrder = 2;
    return t;
}

void LevelResultBanner::Build() {
    GameObject& root = GetRuntime().CreateObject("ResultBanner", &gameObject());
    root_ = &root;
    auto* panel = root.AddComponent<SpriteRenderer>();
    panel->sprite = LookupSprite(panelSprite);
    panel->size = panelSize;
    // The panel picture is pale; tinted deep blue it carries white text.
    panel->color = {0.32f, 0.4f, 0.75f, 0.95f};
    panel->sortingLayer = sortingLayer;
    panel_ = panel;
    // Offsets follow the panel's height: at the default 4.2 the title sits about 1.13 above the
    // centre and the hint about 1.39 below, with the star row at 0 between them.
    title_ = AddText(root, "Title", 0.6f, panelSize.y * 0.27f);
    hint_ = AddText(root, "Hint", 0.32f, -panelSize.y * 0.33f);
    hint_->text = "Tap to continue";
}

// Replaces the whole row, so a total of 0 just clears the stars of an earlier result. The Refs are
// tested because a star may already have gone with its parent.
void LevelResultBanner::ShowStars(int lit, int total) {
    for (const Ref<SpriteRenderer>& s : stars_) {
        if (s) GetRuntime().Destroy(&s->gameObject());
    }
    stars_.clear();
    starsLit_ = lit;
    GameObject* root = root_.Get();
    if (!root) return;
    const float gap = starSize * 1.15f;
    for (int i = 0; i < total; ++i) {
        GameObject& g = GetRuntime().CreateObject("Star", root);
        // Centres the row on the panel: three stars of size 1.1 have a gap of 1.265 and stand at x
        // = -1.265, 0 and 1.265.
        g.SetLocalPosition(
            {(static_cast<float>(i) - 0.5f * static_cast<float>(total - 1)) * gap, 0.0f, 0.0f});
        auto* s = g.AddComponent<SpriteRenderer>();
        s->sprite = LookupSprite(starSprite);
        s->size = {starSize, starSize};
        s->color = i < lit ? kStarLit : kStarDim;
        s->sortingLayer = sortingLayer;
        s->sortingOrder = 1;
        stars_.emplace_back(s);
    }
}

// The assigned controller wins over the board's. If neither is there, or the board's is of another
// type and the cast gives null, the loss reads as "Out of moves".
std::string LevelResultBanner::LossTitle() const {
    const WinController* win = winController.Get();
    if (!win) {
        if (GameBoard* board = GameBoard::Instance())
            win = dynamic_cast<WinController*>(board->winController);
    }
    return win && win->IsTimeLevel() ? "Time is up" : "Out of moves";
}

void LevelResultBanner::Show(const std::string& description) {
    const bool won = description == "victory";
    // Tested before anything is touched, so another window's description leaves a banner already
    // on screen as it was.
    if (!won && description != "failed") return;
    GameObject* root = root_.Get();
    if (!root || !title_) return;
    title_->text = won ? "Level complete!" : LossTitle();
    const MatchPlayer* p = player ? player.Get() : MatchPlayer::Instance();
    if (won && p) {
        ShowStars(p->StarCount(), p->maxStarsCount);
    } else {
        // A loss, or a win without a profile, must still clear the stars left from an earlier win.
        ShowStars(0, 0);
    }
    if (const Camera* cam = Camera::Main()) {
        const Vector3 c = cam->gameObject().Position();
        root->SetPosition({c.x, c.y, 0.0f});
    }
    root->SetActive(true);
    showing_ = true;
    // Unscaled time keeps the tap delay running while game time is slowed or stopped. Shown at
    // 10.0 with the default delay, the banner takes taps from 10.5 on.
    shownAt_ = Time::unscaledTime();
    ScaleIn();
}

void LevelResultBanner::ScaleIn() {
    GameObject* root = root_.Get();
    // A second Show during the animation would otherwise leave two tweens setting the same scale.
    SimpleTween::ForceCancel(root);
    root->SetLocalScale({kStartScale, kStartScale, 1.0f});
    Ref<GameObject> ref(root);
    // EaseOutBack overshoots its end, so the scale rises from 0.6 to a little over 1 before it
    // settles there.
    SimpleTween::Value(root, kStartScale, 1.0f, scaleInSeconds)
        .SetEase(EaseAnim::EaseOutBack)
        .SetOnUpdate([ref](float s) {
            if (ref) ref->SetLocalScale({s, s, 1.0f});
        });
}

void LevelResultBanner::Hide() {
    showing_ = false;
    if (GameObject* root = root_.Get()) {
        SimpleTween::ForceCancel(root);
        // A tween cancelled halfway leaves its last scale behind, so the resting scale is put back
        // by hand.
        root->SetLocalScale({1.0f, 1.0f, 1.0f});
        root->SetActive(false);
    }
}

bool LevelResultBanner::TapPressed() const {
    const Input& in = GetRuntime().GetInput();
    return in.GetMouseButtonDown(0) || in.GetKeyDown(Key::Space) || in.GetKeyDown(Key::Enter);
}

void LevelResultBanner::Update() {
    if (!showing_ || Time::unscaledTime() - shownAt_ < tapDelaySeconds || !TapPressed()) return;
    // Hiding comes before the callback: it clears showing_, so the tap counts once, and a Show
    // made inside the callback is not undone afterwards.
    Hide();
    // Copied first: the callback may load another scene and destroy this banner.
    std::function<void()> next = onContinue;
    if (next) next();
}

void LevelResultBanner::OnDestroy() {
    if (GameObject* root = root_.Get()) SimpleTween::ForceCancel(root);
}

}  // namespace qv
