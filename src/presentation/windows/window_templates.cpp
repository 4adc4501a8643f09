/*
 * Builds the game's windows in code. Each template pairs a window description with a factory,
 * which makes a stretched root carrying the controller, adds a dimmed background and a panel, and
 * sets how the fader brings them in and out. It then creates the texts, pictures and buttons,
 * hands the controller references to those it will change, and ties the clicks and keys to its
 * methods. WindowParts holds the shared building steps, which the pause window uses too. Texts
 * created empty or with a stand-by value are filled later by the controller.
 */
#include "presentation/windows/window_templates.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/hud/gui_object_target_helper.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/popups/warning_mess_controller.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/almost_window_controller.h"
#include "presentation/windows/almoust_window_controller_video.h"
#include "presentation/windows/level_window_context.h"
#include "presentation/windows/life_shop_window_controller.h"
#include "presentation/windows/loss_window_controller.h"
#include "presentation/windows/mission_window_controller.h"
#include "presentation/windows/shop_life_window_controller.h"
#include "presentation/windows/victory_window_controller.h"
#include "progression/lives/get_250_coins.h"
#include "progression/map/scene_curve.h"

namespace qv {

namespace {

const Color kDimmer{0.02f, 0.03f, 0.10f, 0.62f};
const Color kPanelTint{0.34f, 0.42f, 0.80f, 0.97f};
const Color kCardTint{0.16f, 0.21f, 0.50f, 0.92f};
const Color kGold{1.0f, 0.86f, 0.30f, 1.0f};
const Color kSoft{0.86f, 0.90f, 1.0f, 1.0f};
// Empty slots and flying stars use the same overlay_star picture; this dark, half-clear colour
// against kGold is what tells them apart.
const Color kStarSlot{0.10f, 0.12f, 0.30f, 0.6f};
// The panel picture's rounded corners, kept unstretched at any panel size.
constexpr float kPanelBorder = 64.0f;

// A window may be opened without a parent; the current runtime then takes the place of the
// parent's.
Runtime& RuntimeOf(GameObject* parent) {
    return parent ? parent->GetRuntime() : Runtime::Current();
}

// Makes the window's root object and puts the controller on it. The controller belongs to that
// object, so the returned reference is good only while the object lives. The transform is added
// first and stretched, so the background and panel built later have the whole parent area to stand
// in.
template <class T>
T& Root(GameObject* parent, const std::string& name) {
    Runtime& rt = RuntimeOf(parent);
    GameObject& go = rt.CreateObject(name, parent);
    go.AddComponent<RectTransform>()->Stretch();
    return *go.AddComponent<T>();
}

// Buttons call the window through a weak reference, so a press after the window is gone is harmless.
template <class W>
void OnClick(Button* button, W* window, void (W::*action)()) {
    // A null button is passed over, so a window may leave one out without a check of its own.
    if (!button) return;
    Ref<W> w(window);
    button->onClick.Add([w, action] {
        if (W* target = w.Get()) (target->*action)();
    });
}

// Shops rise from below the screen to its middle and drop back out of sight.
void SlideUpFromBelow(WindowParts::Frame& f) {
    // Needs a frame from BuildFrame, since BuildStandingFrame sets no fader. This line replaces
    // the whole winOptions, so the starting position and the easing must be set after it; put
    // earlier, they would be lost. The same order holds in each template that sets its own
    // animation.
    f.fader->winOptions = WindowOpions(MoveAnim{Position::Center, 0.3f}, MoveAnim{Position::AsIs, 0.25f});
    f.fader->winOptions.instantiatePosition = Position::MiddleBottomOut;
    f.fader->winOptions.inEase = EaseAnim::EaseOutCubic;
}

// A darker backing for a group of texts and pictures. It is no raycast target, so it does not take
// presses meant for something else.
UIImage* Card(GameObject& panel, Vector2 position, Vector2 size) {
    UIImage* card = WindowParts::AddImage(panel, "Card", "panel", position, size, kCardTint);
    card->raycastTarget = false;
    return card;
}

}  // namespace

namespace WindowParts {

// The frame without animation: background, panel and title, with no fader set in the result. The
// root must not be null, as both elements are created under it. Callers that want the window to
// move or scale in use BuildFrame instead.
Frame BuildStandingFrame(GameObject* root, const std::string& name, Vector2 panelSize,
                         const std::string& title) {
    Frame f;
    f.root = root;
    Runtime& rt = RuntimeOf(root);

    RectTransform& dim = CreateUIElement(rt, "BackGround", *root);
    dim.Stretch();
    UIImage* dimImage = dim.gameObject().AddComponent<UIImage>();
    dimImage->color = kDimmer;
    f.dim = &dim;

    RectTransform& panel = CreateUIElement(rt, name + "Panel", *root, panelSize);
    UIImage* panelImage = panel.gameObject().AddComponent<UIImage>();
    panelImage->sprite = LookupSprite("panel");
    // Sliced drawing stretches the middle and the edges of the picture but not its corners, so one
    // picture serves panels of different sizes.
    panelImage->type = ImageType::Sliced;
    panelImage->border = {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
    panelImage->borderScale = 0.6f;
    panelImage->color = kPanelTint;
    f.panel = &panel;

    // Placed from the panel's top edge, 52 units down, with 20 units free on either side. A panel
    // of 460 by 560 puts the title at y = 280 - 52 = 228 and makes it 460 - 40 = 420 wide.
    f.title = AddText(panel.gameObject(), "Title", title, 40.0f, {0.0f, panelSize.y * 0.5f - 52.0f},
                      {panelSize.x - 40.0f, 56.0f}, true);
    return f;
}

// Adds a fader to a standing frame and gives it the background and the panel as separate parts.
// The fader's winOptions are left as they are, so each template sets them on the returned frame.
// The name goes into the panel's object name: "Shop" gives "ShopPanel".
Frame BuildFrame(GameObject* root, const std::string& name, Vector2 panelSize, const std::string& title) {
    GuiFader_v2* fader = root->AddComponent<GuiFader_v2>();
    Frame f = BuildStandingFrame(root, name, panelSize, title);
    f.fader = fader;
    fader->backGround = f.dim;
    fader->guiPanel = f.panel;
    return f;
}

// Each text gets a shadow. Settings beyond the parameters, such as minFontSize, are set by the
// caller on the returned text, which belongs to the new child object.
UIText* AddText(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                Vector2 position, Vector2 size, bool bold, Color color) {
    RectTransform& r = CreateUIElement(parent.GetRuntime(), name, parent, size, position);
    UIText* t = r.gameObject().AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->color = color;
    t->shadow = true;
    return t;
}

// The picture and the button sit on one object and the caption on a child. That child must keep
// the name "Label": the almost windows look it up by name to turn it into a price text.
Button* AddButton(GameObject& parent, const std::string& name, const std::string& label,
                  const std::string& sprite, Vector2 position, Vector2 size) {
    RectTransform& r = CreateUIElement(parent.GetRuntime(), name, parent, size, position);
    UIImage* img = r.gameObject().AddComponent<UIImage>();
    img->sprite = LookupSprite(sprite);
    Button* b = r.gameObject().AddComponent<Button>();
    // The caption scales with the button: a height of 84 gives a font size of 33.6 and lifts the
    // text by 3.36 above the middle.
    UIText* t = AddText(r.gameObject(), "Label", label, size.y * 0.40f, {0.0f, size.y * 0.04f}, size, true);
    // The caption covers the whole button, so it must not catch the press in the button's place.
    t->raycastTarget = false;
    return b;
}

UIImage* AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Vector2 position,
                  Vector2 size, Color color) {
    RectTransform& r = CreateUIElement(parent.GetRuntime(), name, parent, size, position);
    UIImage* img = r.gameObject().AddComponent<UIImage>();
    // An empty name leaves the picture unset, for images whose sprite is known only once the
    // window is filled, such as the mission's character and target.
    if (!sprite.empty()) img->sprite = LookupSprite(sprite);
    // The panel picture is the one with corners to protect. Other pictures keep the image's
    // default type. The border is drawn at a scale of 0.5 here, against 0.6 for a window's own
    // panel.
    if (sprite == "panel") {
        img->type = ImageType::Sliced;
        img->border = {kPanelBorder, kPanelBorder, kPanelBorder, kPanelBorder};
        img->borderScale = 0.5f;
    }
    img->color = color;
    return img;
}

}  // namespace WindowParts

using namespace WindowParts;

// ---------------------------------------------------------------- message

Template MessageWindowTemplate() {
    // The one template without a level context: its controller gets nothing but the parts made
    // here. The caption and the message start empty, and all three buttons are created and handed
    // over.
    return {WindowDescriptions::kMessage, [](GameObject* parent) -> GameObject& {
                auto& w = Root<WarningMessController>(parent, "MessageWindow");
                Frame f = BuildFrame(&w.gameObject(), "Message", {440, 300}, "");
                f.fader->winOptions = WindowOpions(ScaleAnim{ScaleType::CenterXY, 0.22f},
                                                   ScaleAnim{ScaleType::CenterXY, 0.18f});
                f.fader->winOptions.instantiatePosition = Position::Center;
                f.fader->winOptions.inEase = EaseAnim::EaseOutBack;
                GameObject& p = f.panel->gameObject();
                // The frame's title doubles as the message's caption, so the controller can change
                // the heading without knowing the frame.
                w.caption = f.title;
                w.message = AddText(p, "Message", "", 28.0f, {0, 10}, {380, 110}, false, kSoft);
                w.yesButton = AddButton(p, "YesButton", "OK", "button", {-120, -95}, {150, 64});
                MarkShortcut(w.yesButton.Get(), Key::Enter);
                w.noButton = AddButton(p, "NoButton", "No", "button_red", {0, -95}, {150, 64});
                MarkShortcut(w.noButton.Get(), Key::Escape);
                w.cancelButton = AddButton(p, "CancelButton", "Close", "button_blue", {120, -95}, {150, 64});
                MarkShortcut(w.cancelButton.Get(), Key::Escape);
                OnClick(w.yesButton.Get(), &w, &WarningMessController::Yes_Click);
                OnClick(w.noButton.Get(), &w, &WarningMessController::No_Click);
                OnClick(w.cancelButton.Get(), &w, &WarningMessController::Cancel_Click);
                return w.gameObject();
            }};
}

// ---------------------------------------------------------------- mission

Template MissionWindowTemplate(std::shared_ptr<LevelWindowContext> context) {
    // The factory keeps its own share of the context and gives another to each window it makes, so
    // the context lives as long as either needs it.
    return {
        WindowDescriptions::kMission, [context](GameObject* parent) -> GameObject& {
            auto& w = Root<MissionWindowController>(parent, "MissionWindow");
            w.context = context;
            Frame f = BuildFrame(&w.gameObject(), "Mission", {460, 560}, "Level");
            // Enters from the left edge and leaves to the right. The back easing overshoots the
            // middle a little before settling; the sine easing starts the exit slowly.
            f.fader->winOptions =
                WindowOpions(MoveAnim{Position::Center, 0.3f}, MoveAnim{Position::RightMiddleOut, 0.25f});
            f.fader->winOptions.instantiatePosition = Position::LeftMiddleOut;
            f.fader->winOptions.inEase = EaseAnim::EaseOutBack;
            f.fader->winOptions.outEase = EaseAnim::EaseInSine;
            GameObject& p = f.panel->gameObject();
            // Moves the title left of the centre, where BuildStandingFrame put it, to make room
            // for the level number on the same line: "Level" at -40 and the number at 80, both at
            // height 228.
            f.title->rectTransform().anchoredPosition = {-40, 228};
            w.levelNumberText = AddText(p, "LevelNumber", "1", 44.0f, {80, 228}, {120, 60}, true, kGold);
            Card(p, {0, 30}, {400, 300});
            w.characterImage = AddImage(p, "Character", "", {0, 115}, {110, 110});
            w.characterImage->color = Color::White();
            // The mission, the target and the limit, together: they move up into the character's
            // place on levels without one.
            RectTransform& goal = CreateUIElement(p.GetRuntime(), "Goal", p, {400, 200});
            // UpdateCharacter shifts this group as a whole, which is why the description, target
            // and limit are created under it and not directly on the panel. Anything added to the
            // panel itself would stay behind.
            w.goalGroup = &goal;
            GameObject& g = goal.gameObject();
            w.descriptionText = AddText(g, "Description", "", 28.0f, {0, 30}, {370, 60}, false, kSoft);
            w.descriptionText->minFontSize = 20.0f;
            // What to reach and how many: the target's picture and its count.
            RectTransform& target = CreateUIElement(p.GetRuntime(), "Target", g, {300, 50}, {0, -35});
            w.targetImage = AddImage(target.gameObject(), "TargetIcon", "", {-50, 0}, {48, 48});
            w.targetImage->color = Color::White();
            UIText* count =
                AddText(target.gameObject(), "TargetCount", "", 34.0f, {40, 0}, {140, 48}, true, kGold);
            // The counter shares an object with its text, so when ShowTarget hides the counter's
            // object the number goes with it.
            w.targetCounter = count->gameObject().AddComponent<GUIObjectTargetHelper>();
            w.targetCounter->countText = count;
            w.targetCounter->outputTextType = OutputTargetText::TargetCount;
            // The limit: moves, or the time on a level against the clock.
            const auto limitRow = [&g](const std::string& name, const std::string& caption) {
                // Both limit rows are created at the same place, 85 below the group's middle. That
                // works because RefreshWindow shows one of them at most. The helper holds the
                // group by reference, so it must be used within this call.
                RectTransform& row = CreateUIElement(g.GetRuntime(), name, g, {300, 44}, {0, -85});
                AddText(row.gameObject(), name + "Caption", caption, 26.0f, {-60, 0}, {140, 44}, true, kSoft);
                return &row;
            };
            RectTransform* moves = limitRow("MovesLevel", "Moves");
            w.MovesLevelGO = &moves->gameObject();
            w.movesLimitText =
                AddText(moves->gameObject(), "MovesLimit", "", 30.0f, {60, 0}, {140, 44}, true, kGold);
            RectTransform* time = limitRow("TimeLevel", "Time");
            w.TimeLevelGO = &time->gameObject();
            w.timeLimitText =
                AddText(time->gameObject(), "TimeLimit", "", 30.0f, {60, 0}, {140, 44}, true, kGold);
            // These stand on either side of the character's picture. RefreshWindow hides both
            // unless there are at least two characters to switch between.
            w.prevButton = AddButton(p, "PrevButton", "<", "button_blue", {-170, 110}, {64, 64});
            w.nextButton = AddButton(p, "NextButton", ">", "button_blue", {170, 110}, {64, 64});
            Button* play = AddButton(p, "PlayButton", "Play", "button", {0, -180}, {240, 84});
            MarkShortcut(play, Key::Enter);
            Button* close = AddButton(p, "CloseButton", "X", "button_red", {190, 238}, {64, 64});
            MarkShortcut(close, Key::Escape);
            OnClick(play, &w, &MissionWindowController::Play_Click);
            OnClick(close, &w, &MissionWindowController::Cancel_Click);
            OnClick(w.nextButton.Get(), &w, &MissionWindowController::NextCharacter);
            OnClick(w.prevButton.Get(), &w, &MissionWindowController::PrevCharacter);
            return w.gameObject();
        }};
}

// ---------------------------------------------------------------- victory

namespace {

// A loop below the slot that starts and ends on it; the star swings out and settles.
void AddStarCurve(VictoryWindowController& w, GameObject& panel, int index, float side) {
    // The side mirrors the path: with -1 the second point is (-60, -150), with 1 it is (60, -150).
    // Only index 0 and 2 are stored in the window, so a curve made for the middle star would not
    // be used.
    auto* curve = panel.AddComponent<SceneCurve>();
    curve->handles = {{0, 0}, {side * 60.0f, -150.0f}, {side * -40.0f, -260.0f}, {side * -110.0f, -110.0f}};
    if (index == 0) w.curveLeft = curve;
    if (index == 2) w.curveRight = curve;
}

}  // namespace

Template VictoryWindowTemplate(std::shared_ptr<LevelWindowContext> context) {
    return {
        WindowDescriptions::kVictory, [context](GameObject* parent) -> GameObject& {
            auto& w = Root<VictoryWindowController>(parent, "VictoryWindow");
            w.context = context;
            // Canvas units per second along the star paths.
            w.speed = 1100.0f;
            Frame f = BuildFrame(&w.gameObject(), "Victory", {480, 600}, "Level complete!");
            f.fader->winOptions =
                WindowOpions(ScaleAnim{ScaleType::CenterXY, 0.35f}, ScaleAnim{ScaleType::Top, 0.25f});
            f.fader->winOptions.instantiatePosition = Position::Center;
            f.fader->winOptions.inEase = EaseAnim::EaseOutBack;
            GameObject& p = f.panel->gameObject();
            AddText(p, "LevelCaption", "Level", 28.0f, {-40, 196}, {120, 40}, true, kSoft);
            w.levelNumberText = AddText(p, "LevelNumber", "1", 34.0f, {40, 196}, {100, 40}, true, kGold);
            // The middle star is larger and higher than its neighbours: 120 wide at height 122,
            // against 100 wide at height 100. Slot and star share one size, so the star fits its
            // slot when it lands.
            const float starX[3] = {-120.0f, 0.0f, 120.0f};
            const float starY[3] = {100.0f, 122.0f, 100.0f};
            for (int i = 0; i < 3; ++i) {
                float size = i == 1 ? 120.0f : 100.0f;
                UIImage* slot = AddImage(p, "EmptyStar" + std::to_string(i), "overlay_star",
                                         {starX[i], starY[i]}, {size, size}, kStarSlot);
                UIImage* star = AddImage(p, "FullStar" + std::to_string(i), "overlay_star", {0, -40},
                                         {size, size}, kGold);
                // Hidden until SetStars switches on the earned ones; otherwise all three would be
                // seen waiting at their common starting point.
                star->gameObject().SetActive(false);
                w.stars[static_cast<std::size_t>(i)].emptyStar = &slot->gameObject();
                w.stars[static_cast<std::size_t>(i)].fullStar = &star->gameObject();
            }
            // The outer stars get mirrored paths. The middle one has none, so FlyStar sends it
            // straight to its slot in kStraightFlightSeconds.
            AddStarCurve(w, p, 0, -1.0f);
            AddStarCurve(w, p, 2, 1.0f);
            Card(p, {0, -60}, {400, 170});
            AddText(p, "ScoreCaption", "Score", 26.0f, {0, -10}, {300, 36}, true, kSoft);
            w.scoreText = AddText(p, "Score", "0", 48.0f, {0, -58}, {360, 60}, true, kGold);
            w.missionDescriptionText = AddText(p, "Mission", "", 22.0f, {0, -112}, {380, 40}, false, kSoft);
            Button* map = AddButton(p, "MapButton", "Map", "button_blue", {-150, -222}, {130, 72});
            MarkShortcut(map, Key::Escape);
            // Replay has no key of its own: Enter stands for Next and Escape for Map.
            Button* replay = AddButton(p, "ReplayButton", "Replay", "button_blue", {0, -222}, {150, 72});
            Button* next = AddButton(p, "NextButton", "Next", "button", {155, -222}, {140, 72});
            MarkShortcut(next, Key::Enter);
            OnClick(map, &w, &VictoryWindowController::Cancel_Click);
            OnClick(replay, &w, &VictoryWindowController::Replay_Click);
            OnClick(next, &w, &VictoryWindowController::Next_Click);
            return w.gameObject();
        }};
}

// ---------------------------------------------------------------- loss

Template LossWindowTemplate(std::shared_ptr<LevelWindowContext> context) {
    return {
        WindowDescriptions::kFailed, [context](GameObject* parent) -> GameObject& {
            auto& w = Root<LossWindowController>(parent, "LossWindow");
            w.context = context;
            Frame f = BuildFrame(&w.gameObject(), "Loss", {460, 480}, "Level failed");
            // Drops in from above the screen and goes on out below it, so the movement keeps one
            // direction.
            f.fader->winOptions =
                WindowOpions(MoveAnim{Position::Center, 0.3f}, MoveAnim{Position::MiddleBottomOut, 0.25f});
            f.fader->winOptions.instantiatePosition = Position::MiddleTopOut;
            f.fader->winOptions.inEase = EaseAnim::EaseOutBack;
            f.fader->winOptions.outEase = EaseAnim::EaseInSine;
            GameObject& p = f.panel->gameObject();
            AddText(p, "LevelCaption", "Level", 28.0f, {-40, 120}, {120, 40}, true, kSoft);
            w.levelNumberText = AddText(p, "LevelNumber", "1", 34.0f, {40, 120}, {100, 40}, true, kGold);
            Card(p, {0, 10}, {400, 150});
            AddText(p, "Hint", "So close! Try again?", 28.0f, {0, 40}, {380, 40}, true, kSoft);
            w.missionDescriptionText = AddText(p, "Mission", "", 22.0f, {0, -20}, {380, 60}, false, kSoft);
            // Enter presses Retry and Escape presses Map, the same as a click. Retry may leave the
            // window open when there is no life to enter with.
            Button* retry = AddButton(p, "RetryButton", "Retry", "button", {90, -165}, {170, 76});
            MarkShortcut(retry, Key::Enter);
            Button* map = AddButton(p, "MapButton", "Map", "button_red", {-100, -165}, {150, 76});
            MarkShortcut(map, Key::Escape);
            OnClick(retry, &w, &LossWindowController::Retry_Click);
            OnClick(map, &w, &LossWindowController::Cancel_Click);
            return w.gameObject();
        }};
}

// ---------------------------------------------------------------- almost

namespace {

// Shared by both almost windows, whose controllers have no common type here: any W with these text
// fields and a moves count will do. Set moves before the call, because the offer text is composed
// from it at once: 5 gives "+5 moves to finish it".
template <class W>
Frame AlmostFrame(W& w, bool withVideo) {
    Frame f = BuildFrame(&w.gameObject(), "Almost", {460, withVideo ? 560.0f : 480.0f}, "Almost there!");
    f.fader->winOptions =
        WindowOpions(ScaleAnim{ScaleType::CenterXY, 0.3f}, ScaleAnim{ScaleType::CenterXY, 0.2f});
    f.fader->winOptions.instantiatePosition = Position::Center;
    f.fader->winOptions.inEase = EaseAnim::EaseOutBack;
    GameObject& p = f.panel->gameObject();
    // Heights are measured down from the panel's top edge, so the upper part looks the same in
    // both sizes. A height of 480 gives top = 240 and a card at 50; a height of 560 gives 280 and
    // 90. The extra 80 units at the bottom hold the video button.
    float top = f.panel->sizeDelta.y * 0.5f;
    Card(p, {0, top - 190}, {400, 190});
    w.missionDescriptionText = AddText(p, "Mission", "", 24.0f, {0, top - 130}, {380, 50}, false, kSoft);
    w.targetCountText = AddText(p, "TargetCount", "", 44.0f, {0, top - 190}, {300, 56}, true, kGold);
    w.offerText = AddText(p, "Offer", "+" + std::to_string(w.moves) + " moves to finish it", 26.0f,
                          {0, top - 250}, {380, 40}, true, kSoft);
    return f;
}

}  // namespace

Template AlmostWindowTemplate(std::shared_ptr<LevelWindowContext> context, AlmostOfferSettings settings) {
    return {
        WindowDescriptions::kAlmost, [context, settings](GameObject* parent) -> GameObject& {
            // The settings are copied into the factory, so the choice between the two windows is
            // fixed when the template is made. The two branches build different controllers, which
            // is why each wires its own buttons.
            if (!settings.withVideo) {
                auto& w = Root<AlmostWindowController>(parent, "AlmostWindow");
                w.context = context;
                w.coins = settings.coins;
                w.moves = settings.moves;
                Frame f = AlmostFrame(w, false);
                GameObject& p = f.panel->gameObject();
                Button* buy = AddButton(p, "BuyButton", "Buy", "button", {0, -100}, {300, 80});
                // The buy button's caption becomes the price text, so the controller can write the
                // price on the button itself. The lookup relies on the child name given in
                // AddButton and its result is used directly, so change both together.
                w.priceText = buy->gameObject().FindChild("Label")->GetComponent<UIText>();
                Button* close = AddButton(p, "GiveUpButton", "Give up", "button_red", {0, -190}, {200, 64});
                MarkShortcut(close, Key::Escape);
                OnClick(buy, &w, &AlmostWindowController::Play_Click);
                OnClick(close, &w, &AlmostWindowController::Close_Click);
                return w.gameObject();
            }
            auto& w = Root<AlmoustWindowControllerVideo>(parent, "AlmostWindow");
            w.context = context;
            w.coins = settings.coins;
            w.moves = settings.moves;
            w.adName = settings.adName;
            Frame f = AlmostFrame(w, true);
            GameObject& p = f.panel->gameObject();
            Button* video = AddButton(p, "VideoButton", "Watch video", "button_blue", {0, -50}, {300, 80});
            Button* buy = AddButton(p, "BuyButton", "Buy", "button", {0, -145}, {300, 80});
            w.priceText = buy->gameObject().FindChild("Label")->GetComponent<UIText>();
            Button* close = AddButton(p, "GiveUpButton", "Give up", "button_red", {0, -232}, {200, 60});
            MarkShortcut(close, Key::Escape);
            // Mind the names: in this controller Play_Click belongs to the video and Play_Click1
            // to the purchase, while in the window without a video Play_Click is the purchase.
            OnClick(video, &w, &AlmoustWindowControllerVideo::Play_Click);
            OnClick(buy, &w, &AlmoustWindowControllerVideo::Play_Click1);
            OnClick(close, &w, &AlmoustWindowControllerVideo::Close_Click);
            return w.gameObject();
        }};
}

// ---------------------------------------------------------------- coin shop

Template ShopLifeWindowTemplate(std::shared_ptr<LevelWindowContext> context) {
    return {
        WindowDescriptions::kShopLife, [context](GameObject* parent) -> GameObject& {
            auto& w = Root<ShopLifeWindowController>(parent, "ShopLifeWindow");
            w.context = context;
            Frame f = BuildFrame(&w.gameObject(), "Shop", {440, 460}, "Coin shop");
            SlideUpFromBelow(f);
            GameObject& p = f.panel->gameObject();
            Card(p, {0, 40}, {380, 200});
            AddImage(p, "CoinIcon", "coin_icon", {-70, 100}, {56, 56}, Color::White());
            w.coinsText = AddText(p, "Coins", "0", 40.0f, {10, 100}, {140, 56}, true, kGold);
            // Lets a large coin total shrink from 40 down to 20 to stay within its 140 units,
            // beside the fixed "coins" caption.
            w.coinsText->minFontSize = 20.0f;
            AddText(p, "CoinsCaption", "coins", 24.0f, {110, 96}, {100, 40}, false, kSoft);
            // Empty here because RefreshWindow composes the offer from coinsForVideo, so a changed
            // reward shows without touching the template.
            w.offerText = AddText(p, "Offer", "", 26.0f, {0, 10}, {360, 80}, false, kSoft);
            Button* video = AddButton(p, "VideoButton", "Watch video", "button_blue", {0, -100}, {280, 80});
            Button* close = AddButton(p, "CloseButton", "Close", "button_red", {0, -180}, {180, 60});
            MarkShortcut(close, Key::Escape);
            OnClick(video, &w, &ShopLifeWindowController::Video_Click);
            OnClick(close, &w, &ShopLifeWindowController::Close_Click);
            return w.gameObject();
        }};
}

Template LifeShopWindowTemplate(std::shared_ptr<LevelWindowContext> context, IMessageBox* messages) {
    // The message box is held as a plain pointer and passed on to each window's purchase
    // component. It is not owned here, so it must outlive the template and the windows made from
    // it.
    return {WindowDescriptions::kLifeShop, [context, messages](GameObject* parent) -> GameObject& {
                auto& w = Root<LifeShopWindowController>(parent, "LifeShopWindow");
                w.context = context;
                // The purchase logic is a component on the window's own root, so it goes away with
                // the window. Without a context it gets null analytics.
                auto* buy = w.gameObject().AddComponent<Get250Coins>();
                buy->messages = messages;
                buy->analytics = context ? context->analytics : nullptr;
                w.buyLife = buy;
                Frame f = BuildFrame(&w.gameObject(), "Shop", {440, 500}, "Lives");
                SlideUpFromBelow(f);
                GameObject& p = f.panel->gameObject();
                Card(p, {0, 70}, {380, 190});
                AddImage(p, "Heart", "life_heart", {-60, 110}, {70, 70});
                w.livesText = AddText(p, "Lives", "0", 48.0f, {30, 110}, {120, 64}, true);
                w.timerText = AddText(p, "Refill", "", 24.0f, {0, 45}, {360, 40}, false, kSoft);
                w.coinsText = AddText(p, "Coins", "", 22.0f, {0, 5}, {360, 36}, false, kGold);
                // The caption takes its number from the purchase component's own price constant,
                // so the two cannot drift apart.
                Button* buyButton =
                    AddButton(p, "BuyButton", "1 life for " + std::to_string(Get250Coins::kPrice), "button",
                              {0, -70}, {300, 76});
                Button* video =
                    AddButton(p, "VideoButton", "Watch video: +1", "button_blue", {0, -150}, {300, 64});
                Button* close = AddButton(p, "CloseButton", "Close", "button_red", {0, -220}, {180, 56});
                // Handed over so that the controller can switch both off while the lives are full.
                // Close is not handed over, as it stays usable throughout.
                w.buyButton = buyButton;
                w.videoButton = video;
                MarkShortcut(buyButton, Key::Enter);
                MarkShortcut(close, Key::Escape);
                OnClick(buyButton, &w, &LifeShopWindowController::Buy_Click);
                OnClick(video, &w, &LifeShopWindowController::Video_Click);
                OnClick(close, &w, &LifeShopWindowController::Close_Click);
                return w.gameObject();
            }};
}

}  // namespace qv
