/*
 * Builds the hint banner and drives its text and its hiding. AddLevelHints makes the panel,
 * picture and caption and puts a Tutorial and a LevelHint on the panel. LevelHint writes the
 * caption in Start and again when the player changes between pointer and keys or rebinds a key.
 * The first shot or the end of the viewing time, whichever comes first, switches the panel off.
 */
#include "presentation/effects/add_level_hints.h"

#include <array>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/time_state.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/effects/level_hints.h"
#include "presentation/input/key_bindings.h"
#include "presentation/popups/gui_controller.h"
#include "progression/profile/match_player.h"
#include "shooting/launcher/bubbles_shooter.h"

namespace qv {

namespace {

// Indexed by level number from 0. Too many entries do not compile, but too few leave null pointers
// at the end, which must not be turned into strings, so all three tables have to grow together
// with kHintLevels.
const std::array<const char*, Tutorial::kHintLevels> kTexts = {
    "Drag to aim, release to shoot",
    "Match 3 or more of a colour",
    "Bank shots off the walls",
};
// {name} stands for the main key of the action of that stored name.
const std::array<const char*, Tutorial::kHintLevels> kKeyTexts = {
    "{aimleft} / {aimright} to aim, {shoot} to shoot",
    "Match 3 or more; {swap} swaps the bubbles",
    "Bank shots off the walls; {fineaim}: fine aim",
};
const std::array<const char*, Tutorial::kHintLevels> kPictures = {"bubble_0", "bubble_1", "bubble_2"};

constexpr Vector2 kPanelSize{460.0f, 84.0f};
constexpr float kPictureSize = 56.0f;
constexpr float kPadding = 14.0f;

UIImage& AddPicture(Runtime& rt, GameObject& parent, const std::string& name, Vector2 size) {
    UIImage* img = CreateUIElement(rt, name, parent, size).gameObject().AddComponent<UIImage>();
    // The hint lies over the field: every touch has to reach the aim beneath it.
    img->raycastTarget = false;
    return *img;
}

}  // namespace

std::string LevelHintText(int level) {
    return level >= 0 && level < Tutorial::kHintLevels ? kTexts[static_cast<std::size_t>(level)] : "";
}

std::string KeyboardHintText(int level, const KeyBindings& keys) {
    if (level < 0 || level >= Tutorial::kHintLevels) return "";
    std::string text = kKeyTexts[static_cast<std::size_t>(level)];
    for (int a = 0; a < KeyBindings::kActions; ++a) {
        const auto action = static_cast<PlayAction>(a);
        // The braces are part of the mark, so in "{shoot} to shoot" only the first word is
        // replaced: with a key named Space it reads "Space to shoot".
        const std::string mark = std::string("{") + InfoOf(action).name + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), keys.MainKeyName(action));
    }
    return text;
}

void LevelHint::Start() {
    ShowText();
    // The launcher may be made after the hint.
    GetRuntime().Services().WhenReady<BubblesShooter>(*this,
                                                      [this](BubblesShooter& s) { HideAfterFirstShot(s); });
    StartRoutine(HideLater());
}

void LevelHint::Update() {
    const bool forKeys = GetRuntime().GetInput().KeysUsedLast();
    // The version matters only while the keyboard text is showing. A key rebound during pointer
    // play is picked up later, when the change to keys makes the first test true.
    if (forKeys != shownForKeys_ || (forKeys && KeyBindings::Of(GetRuntime()).Version() != shownKeysVersion_))
        ShowText();
}

void LevelHint::ShowText() {
    UIText* t = caption.Get();
    if (!t) return;
    const KeyBindings& keys = KeyBindings::Of(GetRuntime());
    shownForKeys_ = GetRuntime().GetInput().KeysUsedLast();
    shownKeysVersion_ = keys.Version();
    const int level = MatchPlayer::CurrentLevel();
    const auto index = static_cast<std::size_t>(level);
    // The texts list decides whether the level has a hint at all, so an empty entry blanks the
    // keyboard version too.
    if (level < 0 || index >= texts.size() || texts[index].empty()) {
        t->text.clear();
    } else {
        t->text = shownForKeys_ ? KeyboardHintText(level, keys) : texts[index];
    }
}

void LevelHint::HideAfterFirstShot(BubblesShooter& shooter) {
    launcher_ = &shooter;
    Ref<LevelHint> self(this);
    // The token is kept so that OnDestroy can take this handler off the launcher's event again.
    shotToken_ = shooter.ShootEvent.Add([self] {
        if (self) self->Hide();
    });
}

// Time under an open window (the mission window at the start) does not count: the player has
// not seen the hint yet.
Routine LevelHint::HideLater() {
    float shown = 0.0f;
    while (shown < showSeconds) {
        co_await NextFrame{};
        const GuiController* gui = GuiController::Instance();
        // Only frames without a window add up. With showSeconds 8 and a window open for the first
        // 5 seconds, the hint goes after about 13. Without a GuiController every frame counts.
        if (!gui || gui->HasNoPopUp()) shown += Time::deltaTime();
    }
    Hide();
}

void LevelHint::Hide() {
    // Switched off, not destroyed, so the subscription to the launcher lasts until OnDestroy.
    gameObject().SetActive(false);
}

void LevelHint::OnDestroy() {
    // A dynamic_cast of null gives null, so a launcher that is gone or never became ready skips
    // the removal.
    if (auto* shooter = dynamic_cast<BubblesShooter*>(launcher_.Get()); shooter && shotToken_)
        shooter->ShootEvent.Remove(shotToken_);
    shotToken_ = 0;
}

GameObject& AddLevelHints(Runtime& rt, Canvas& canvas, LevelHintsSettings settings) {
    RectTransform& panel = CreateUIElement(rt, "LevelHint", canvas.gameObject(), kPanelSize);
    panel.Anchor({0.5f, 0.0f}, kPanelSize, {0.0f, settings.height});
    GameObject& hint = panel.gameObject();
    UIImage* back = hint.AddComponent<UIImage>();
    back->sprite = LookupSprite("panel");
    // Corners kept at their size, as the windows' cards have them: stretched, the picture's own
    // margin grows with the banner and the text ran past its visible end.
    back->type = ImageType::Sliced;
    back->border = {64.0f, 64.0f, 64.0f, 64.0f};
    back->borderScale = 0.5f;
    back->color = {1.0f, 1.0f, 1.0f, 0.9f};
    back->raycastTarget = false;

    UIImage& picture = AddPicture(rt, hint, "HintPicture", {kPictureSize, kPictureSize});
    // The centre lies 14 + 28 = 42 from the left edge, which leaves the padding of 14 beside the
    // picture, and also above and below it in a panel 84 high.
    picture.rectTransform().Anchor({0.0f, 0.5f}, {kPictureSize, kPictureSize},
                                   {kPadding + kPictureSize * 0.5f, 0.0f});

    const float textLeft = kPadding * 2.0f + kPictureSize;
    RectTransform& textRect = CreateUIElement(rt, "HintText", hint);
    textRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    textRect.pivot = {0.0f, 0.5f};
    // With the anchors stretched over the panel, sizeDelta is added to the panel's size. The text
    // starts at 84 and keeps 14 free on the right, so -98 leaves 362 of the 460 for it.
    textRect.sizeDelta = {-(textLeft + kPadding), 0.0f};
    textRect.anchoredPosition = {textLeft, 0.0f};
    UIText* text = textRect.gameObject().AddComponent<UIText>();
    text->fontSize = 20.0f;
    // One line; a longer hint (the keyboard's names keys the player chose) shrinks to the banner.
    text->wrap = false;
    text->minFontSize = 14.0f;
    text->bold = true;
    text->alignment = TextAnchor::MiddleLeft;
    text->color = Color::Hex(0x2B2D42);

    auto* tutorial = hint.AddComponent<Tutorial>();
    tutorial->image = &hint;
    tutorial->Default = &picture;
    // Tutorial has one field for each picture, so a further entry in kPictures has no effect until
    // it is assigned here too.
    tutorial->image1 = LookupSprite(kPictures[0]);
    tutorial->image2 = LookupSprite(kPictures[1]);
    tutorial->image3 = LookupSprite(kPictures[2]);

    auto* autoHide = hint.AddComponent<LevelHint>();
    autoHide->showSeconds = settings.showSeconds;
    autoHide->texts.assign(kTexts.begin(), kTexts.end());
    autoHide->caption = text;
    return hint;
}

}  // namespace qv
