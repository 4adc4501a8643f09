/*
 * Builds the level's head-up display in code: one canvas with a header along the top and a footer
 * along the bottom. BuildLevelHud makes the canvas and calls a builder for each panel; these
 * create their elements through the small Add helpers, connect the components to the profile and
 * win controller passed in, and note the parts in the LevelHud that is returned. After that the
 * components update themselves. The one defined here waits for the controller to have a target and
 * hands it to the target counter, which stays hidden until then.
 */
#include "presentation/hud/level_hud_setup.h"

#include <string>
#include <utility>

#include "levelplay/result/win_controller.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/balance_displays.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/hud/header_gui_controller.h"
#include "presentation/hud/limit_warning.h"
#include "presentation/hud/moves_gui_controller.h"
#include "presentation/hud/p_slider.h"
#include "presentation/sound/sound_components.h"
#include "progression/profile/match_player.h"

namespace qv {

namespace {

// The track, both fill pictures, the pointer's start and the star places are all worked out from
// this width, so they stay in line when it changes.
constexpr float kStripWidth = 200.0f;
constexpr float kStripHeight = 22.0f;
// Where the stars are earned on the strip: the shares of the average score the profile uses.
constexpr float kStarShares[] = {0.45f, 0.75f, 1.0f};
const Color kGold = Color::Hex(0xFFD54A);

// Binds the counter to the level's target once the win controller has chosen it.
class LevelTargetBinder final : public Component {
public:
    // Held as references, since either may go away while the binder still updates; the update then
    // does nothing.
    Ref<WinController> winController;
    Ref<GUIObjectTargetHelper> helper;
    // The target's picture beside its counter.
    Ref<UIImage> icon;

protected:
    void Update() override {
        WinController* w = winController.Get();
        GUIObjectTargetHelper* h = helper.Get();
        if (!w || !h) return;
        GameTarget* target = w->CurrentGameTarget();
        // After a binding both pointers are the same, so later updates end here. Should the
        // controller move on to another target, they differ again and the new one is bound.
        if (!target || target == h->GameTargetShown()) return;
        // The controller is passed as the owner, which stops the counter from touching the target
        // once the controller is gone. InitStart must come second, as it follows the target stored
        // here.
        h->SetGameTarget(target, w);
        h->InitStart();
        if (UIImage* picture = icon.Get()) picture->sprite = LookupSprite(target->icon);
    }
};

UIText& AddText(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text, Vector2 at,
                float fontSize, bool bold = false) {
    // The box is 1.4 times as high as the font size: a size of 20 gives 28.
    RectTransform& r = CreateUIElement(rt, name, parent, {150, fontSize * 1.4f}, at);
    UIText* t = r.gameObject().AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->shadow = true;
    return *t;
}

UIImage& AddImage(Runtime& rt, GameObject& parent, const std::string& name, const std::string& sprite,
                  Vector2 size, Vector2 at = {}) {
    RectTransform& r = CreateUIElement(rt, name, parent, size, at);
    UIImage* img = r.gameObject().AddComponent<UIImage>();
    img->sprite = LookupSprite(sprite);
    // These pictures are for show only, so they take no pointer hits that are meant for controls
    // beneath them.
    img->raycastTarget = false;
    return *img;
}

// A bar filled to the amount from two pictures of the strip's width: the left cap filled from
// the left and the body filled from the right, slid in with the amount.
ProgressSlider& AddScoreStrip(Runtime& rt, GameObject& header, Vector2 at) {
    RectTransform& strip = CreateUIElement(rt, "ScoreSlider", header, {kStripWidth, kStripHeight}, at);
    UIImage* track = strip.gameObject().AddComponent<UIImage>();
    track->sprite = LookupSprite("slider_track");
    track->raycastTarget = false;
    auto* slider = strip.gameObject().AddComponent<ProgressSlider>();
    for (const char* part : {"left", "right"}) {
        UIImage& img = AddImage(rt, strip.gameObject(), part, "slider_fill", {kStripWidth, kStripHeight});
        // Anchor and pivot both sit at the middle of the left edge, so an x of 0 puts either
        // picture's left end at the strip's left end.
        img.rectTransform().SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        img.rectTransform().pivot = {0.0f, 0.5f};
        img.type = ImageType::Filled;
        img.fillMethod = FillMethod::Horizontal;
        // Empty until the header's first score refresh sets the amount.
        img.fillAmount = 0.0f;
        const bool left = std::string(part) == "left";
        img.fillOrigin = static_cast<int>(left ? FillOrigin::Left : FillOrigin::Right);
        (left ? slider->left : slider->right) = &img;
    }
    // Half the width to the left of the middle, at -100, is the strip's left end, which matches
    // the empty fill.
    slider->pointer =
        &AddImage(rt, strip.gameObject(), "pointer", "aim_dot", {14, 14}, {-kStripWidth * 0.5f, 0})
             .gameObject();
    slider->maxPointerAmount = 0.999f;
    return *slider;
}

// The factory inside the template keeps a plain pointer to the runtime, so the runtime must
// outlive each template made here.
Template FullStarTemplate(Runtime& rt) {
    Runtime* runtime = &rt;
    return Template{"fullStar", [runtime](GameObject* parent) -> GameObject& {
                        // The header passes the star's slot as the parent; without one, a new
                        // object is made to hold the star.
                        GameObject& holder = parent ? *parent : runtime->CreateObject("stars");
                        // At 40 units the gold star is larger than its 34-unit slot, so it covers
                        // the dark star beneath.
                        UIImage& img = AddImage(*runtime, holder, "fullStar", "overlay_star", {40, 40});
                        img.color = kGold;
                        return img.gameObject();
                    }};
}

void AddStars(Runtime& rt, HeaderGUIController& header, GameObject& strip) {
    // In the order of the stars, so that the same index picks the slot and its share of the strip.
    Ref<GameObject>* slots[] = {&header.star1, &header.star2, &header.star3};
    for (int i = 0; i < 3; ++i) {
        // Measured from the strip's left end: the share 0.45 gives -100 + 90 = -10, 0.75 gives 50,
        // and 1.0 gives 100, the right end.
        const float x = -kStripWidth * 0.5f + kStarShares[i] * kStripWidth;
        UIImage& slot =
            AddImage(rt, strip, "star" + std::to_string(i + 1), "overlay_star", {34, 34}, {x, kStripHeight});
        slot.color = Color{0.2f, 0.22f, 0.35f, 0.8f};
        *slots[i] = &slot.gameObject();
    }
    header.fullStar = FullStarTemplate(rt);
}

HeaderGUIController& BuildHeader(Runtime& rt, GameObject& canvas, MatchPlayer* player, WinController* win,
                                 const LevelHudSettings& settings, LevelHud& hud) {
    RectTransform& panel = CreateUIElement(rt, "Header", canvas);
    // Anchors on the two upper corners stretch the panel with the canvas, so the width of 0 in
    // sizeDelta means nothing is added to the canvas's width. The pivot on the upper edge lets the
    // panel hang down from the top by its height.
    panel.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel.pivot = {0.5f, 1.0f};
    panel.sizeDelta = {0.0f, settings.headerHeight};
    UIImage* back = panel.gameObject().AddComponent<UIImage>();
    back->sprite = LookupSprite("panel");
    back->color = Color{0.08f, 0.1f, 0.25f, 0.75f};
    back->raycastTarget = false;
    auto* header = panel.gameObject().AddComponent<HeaderGUIController>();
    // With a null player the header looks up the scene's profile by itself.
    header->player = player;

    AddText(rt, panel.gameObject(), "ScoreCaption", "Score", {-190, 22}, 20.0f);
    header->ScoreCount = &AddText(rt, panel.gameObject(), "ScoreCount", "0", {-190, -14}, 32.0f, true);
    // A score of many digits shrinks to its box.
    header->ScoreCount->minFontSize = 20.0f;
    ProgressSlider& strip = AddScoreStrip(rt, panel.gameObject(), {0, -24});
    header->ScoreSlider = &strip;
    AddStars(rt, *header, strip.gameObject());
    // What the almost-lost window and the shops spend: coins and lives, small above the strip.
    AddCoinBurst(rt, AddCoinBalance(rt, panel.gameObject(), {{0.5f, 1.0f}, {-60, -13}, 0.48f}, player));
    AddLivesCounter(rt, panel.gameObject(), {{0.5f, 1.0f}, {62, -13}, 0.48f}, player);

    GameObject& right =
        CreateUIElement(rt, "Right", panel.gameObject(), {150, settings.headerHeight}, {190, 0}).gameObject();
    auto* moves = right.AddComponent<MovesGUIController>();
    moves->winController = win;
    // Inside the header's 80 units: caption, count and target counter from the top down.
    moves->captionText = &AddText(rt, right, "MovesCaption", "Moves", {0, 26}, 18.0f);
    moves->countText = &AddText(rt, right, "MovesCount", "", {0, 2}, 28.0f, true);
    // The moves, warning and target parts are noted here as they are made; the header itself goes
    // back as the return value.
    hud.moves = moves;
    auto* warning = right.AddComponent<LimitWarning>();
    warning->winController = win;
    // The warning acts on the very text the moves controller writes, so countText must be set
    // before this line reads it.
    warning->counter = &moves->countText->gameObject();
    warning->countText = moves->countText;
    warning->sound = right.AddComponent<PlaySound>();
    hud.warning = warning;

    // The target's picture, then its count; the picture is the counter's child, so both show
    // and hide with the target.
    UIText& target = AddText(rt, right, "TargetCount", "", {14, -27}, 20.0f);
    target.rectTransform().sizeDelta = {90.0f, 28.0f};
    // The counter's box is 90 wide, so -46 puts the picture's middle just past the box's left edge
    // at -45.
    auto* targetIcon = CreateUIElement(rt, "TargetIcon", target.gameObject(), {26, 26}, {-46, 0})
                           .gameObject()
                           .AddComponent<UIImage>();
    targetIcon->raycastTarget = false;
    auto* helper = target.gameObject().AddComponent<GUIObjectTargetHelper>();
    helper->countText = &target;
    // Shows the collected and the wanted count, such as "3/10", and no text when the target has
    // nothing to count.
    helper->outputTextType = OutputTargetText::CurrentSepTargetCount;
    helper->textSeparator = '/';
    // Hidden until the binder's InitStart passes on the target's own activity, so a level without
    // a target shows no empty counter.
    target.gameObject().SetActive(false);
    hud.target = helper;
    // Placed on the column and not on the counter, whose object starts out inactive: the binder
    // has to run before the counter can show.
    auto* binder = right.AddComponent<LevelTargetBinder>();
    binder->winController = win;
    binder->helper = helper;
    binder->icon = targetIcon;
    return *header;
}

FooterGUIController& BuildFooter(Runtime& rt, GameObject& canvas, const LevelHudSettings& settings) {
    RectTransform& panel = CreateUIElement(rt, "Footer", canvas);
    // The header's arrangement upside down: stretched between the two lower corners, with the
    // pivot on the lower edge so that the panel grows upward.
    panel.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    panel.pivot = {0.5f, 0.0f};
    panel.sizeDelta = {0.0f, settings.footerHeight};
    RectTransform& parent = CreateUIElement(rt, "BoostersParent", panel.gameObject());
    // Fills the whole footer, so the boosters' parent takes its size from the panel.
    parent.Stretch();
    auto* footer = panel.gameObject().AddComponent<FooterGUIController>();
    footer->BoostersParent = &parent.gameObject();
    footer->createBoosterButton = settings.createBoosterButton;
    footer->goSet = settings.goSet;
    // Hidden rather than left out, so the caller gets a footer either way.
    if (!settings.showFooter) panel.gameObject().SetActive(false);
    return *footer;
}

}  // namespace

// The conversion to the interface needs the full header type, which is included above.
IControlActivity* LevelHud::HeaderActivity() const {
    return header;
}

LevelHud BuildLevelHud(Runtime& rt, MatchPlayer* player, WinController* winController,
                       LevelHudSettings settings) {
    LevelHud hud;
    hud.canvas = &CreateCanvas(rt, "LevelHud", settings.sortingOrder);
    GameObject& canvas = hud.canvas->gameObject();
    // The canvas must exist by now, as both panels are created under it. The hud is passed along
    // so that the builder can fill in the parts inside the header.
    hud.header = &BuildHeader(rt, canvas, player, winController, settings, hud);
    hud.footer = &BuildFooter(rt, canvas, settings);
    return hud;
}

}  // namespace qv
