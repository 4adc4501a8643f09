#include "scenes/map_scene.h"

#include <algorithm>
#include <string>

#include "art/map_art.h"
#include "levelplay/data/game_construct_set.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/effects/rotate_avatar.h"
#include "presentation/hud/balance_displays.h"
#include "presentation/hud/life_gui_controller.h"
#include "presentation/meta/map_meta_setup.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/login_widgets.h"
#include "presentation/services/map_services.h"
#include "presentation/shell/canvas_set_cam.h"
#include "presentation/sound/sound_master.h"
#include "presentation/ui/key_scroll.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/level_window_context.h"
#include "presentation/windows/window_templates.h"
#include "progression/map/biome.h"
#include "progression/map/level_button.h"
#include "progression/map/map_controller.h"
#include "progression/map/map_sections.h"
#include "progression/map/next_level_button.h"
#include "progression/map/progress_captions.h"
#include "progression/map/scene_curve.h"
#include "progression/map/start_map_gui_controller.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"
#include "scenes/scene_parts.h"

namespace qv {

namespace {

constexpr float kSectionWidth = 540.0f;
constexpr float kSectionHeight = 960.0f;
constexpr float kHeaderHeight = 90.0f;
constexpr float kButtonSize = 64.0f;
constexpr float kStarSize = 24.0f;
// Room below the first level for the "Play" button, so the first buttons can scroll clear of it.
constexpr float kBottomMargin = 170.0f;
// Room above the last level, so the last buttons can scroll clear of the header.
constexpr float kTopMargin = kHeaderHeight + 70.0f;

// A picture that lets the pointer through to what lies beneath (the scroll view, the button).
UIImage& AddPicture(Runtime&, GameObject& parent, const std::string& name, const std::string& sprite,
                    Vector2 size, Vector2 position) {
    UIImage* image = WindowParts::AddImage(parent, name, sprite, position, size);
    image->raycastTarget = false;
    return *image;
}

// One level's button: the passed-level picture, the lock picture over it (the "play me" look or
// the padlock), the number, and three stars in an arc below.
Template LevelButtonTemplate(Runtime& rt) {
    Runtime* runtime = &rt;
    return Template{
        "LevelButton", [runtime](GameObject* parent) -> GameObject& {
            Runtime& r = *runtime;
            RectTransform& rect = CreateUIElement(r, "LevelButton", *parent, {kButtonSize, kButtonSize});
            GameObject& go = rect.gameObject();
            auto* base = go.AddComponent<UIImage>();
            base->sprite = LookupSprite("map_button");
            auto* lb = go.AddComponent<LevelButton>();
            auto* button = go.AddComponent<Button>();
            button->targetGraphic = base;
            lb->button = button;
            lb->ActiveButtonSprite = LookupSprite("map_button_active");
            lb->LockedButtonSprite = LookupSprite("map_button_locked");
            lb->fullStar = LookupSprite("map_star_full");
            lb->lockImage = &AddPicture(r, go, "Lock", "map_button_locked", {kButtonSize, kButtonSize}, {});
            RectTransform& number = CreateUIElement(r, "Number", go, {kButtonSize, kButtonSize});
            auto* text = number.gameObject().AddComponent<UIText>();
            text->fontSize = 26.0f;
            text->bold = true;
            text->shadow = true;
            lb->numberText = text;
            const Vector2 starAt[] = {{-24, -30}, {0, -36}, {24, -30}};
            Ref<UIImage>* stars[] = {&lb->LeftStar, &lb->MiddleStar, &lb->RightStar};
            for (int i = 0; i < 3; ++i) {
                *stars[i] = &AddPicture(r, go, "Star" + std::to_string(i), "map_star_empty",
                                        {kStarSize, kStarSize}, starAt[i]);
            }
            return go;
        }};
}

int SectionCount(int levelCount) {
    return std::max(1, (levelCount + kLevelsPerMapSection - 1) / kLevelsPerMapSection);
}

std::string SectionPicture(int section) {
    return "map_section_" + std::to_string(section % art::kMapSections);
}

// The land's name where its road begins, left of the road's first bend.
void AddSectionSign(Runtime& rt, GameObject& section, int index) {
    RectTransform& sign = CreateUIElement(rt, "SectionSign" + std::to_string(index + 1), section, {230, 54},
                                          {-140.0f, -kSectionHeight * 0.5f + 64.0f});
    auto* plate = sign.gameObject().AddComponent<UIImage>();
    plate->sprite = LookupSprite("panel");
    plate->type = ImageType::Sliced;
    plate->border = {32, 32, 32, 32};
    plate->borderScale = 0.4f;
    plate->color = Color{0.16f, 0.21f, 0.50f, 0.85f};
    plate->raycastTarget = false;
    auto* name =
        CreateUIElement(rt, "Name", sign.gameObject(), {220, 50}).gameObject().AddComponent<UIText>();
    name->text = MapSectionName(index);
    name->fontSize = 26.0f;
    name->bold = true;
    name->shadow = true;
    name->color = Color::White();
}

// The sections from the top of the map down: the last one made holds the first levels.
void BuildSections(Runtime& rt, GameObject& content, int levelCount) {
    const int sections = SectionCount(levelCount);
    Template buttonTemplate = LevelButtonTemplate(rt);
    for (int s = sections - 1; s >= 0; --s) {
        RectTransform& rect =
            CreateUIElement(rt, "Biome" + std::to_string(s + 1), content, {kSectionWidth, kSectionHeight});
        rect.Anchor({0.5f, 0.0f}, {kSectionWidth, kSectionHeight},
                    {0.0f, kBottomMargin + kSectionHeight * (static_cast<float>(s) + 0.5f)});
        GameObject& go = rect.gameObject();
        auto* picture = go.AddComponent<UIImage>();
        picture->sprite = LookupSprite(SectionPicture(s));
        // The pointer passes to the scroll view: a section's edge over the next one's first button
        // would take half its presses.
        picture->raycastTarget = false;
        auto* curve = go.AddComponent<SceneCurve>();
        curve->closed = false;
        for (Vector2 h : art::MapRoadHandles()) {
            curve->handles.push_back({(h.x - 0.5f) * kSectionWidth, (h.y - 0.5f) * kSectionHeight});
        }
        AddSectionSign(rt, go, s);
        auto* biome = go.AddComponent<Biome>();
        biome->levelButtonTemplate = buttonTemplate;
        biome->count = std::clamp(levelCount - s * kLevelsPerMapSection, 0, kLevelsPerMapSection);
        biome->sceneCurve = curve;
        biome->Create();
        biome->snapButtonsToCurve = true;
        biome->OnValidate();
    }
}

// A new player's first look at the map says where to begin. It lies in the margin below the first
// level and scrolls with the map, so it never covers a button; it is gone once a level is passed.
void AddFirstLevelHint(Runtime& rt, GameObject& content) {
    RectTransform& holder = CreateUIElement(rt, "FirstLevelHint", content, {kSectionWidth, 40});
    holder.Anchor({0.5f, 0.0f}, {kSectionWidth, 40}, {0.0f, 136.0f});
    UIText* hint = AddLabel(rt, holder.gameObject(), "Text", "Tap level 1 or press Play to start", 24.0f,
                            {0.5f, 0.5f}, {0, 0}, {kSectionWidth - 40, 40}, true);
    auto* range = holder.gameObject().AddComponent<SetActiveByLevelRange>();
    range->minLevel = -1;
    range->maxLevel = -1;
    range->controlledElement = &hint->gameObject();
}

MapController& BuildMap(Runtime& rt, Canvas& canvas, int levelCount) {
    RectTransform& view = CreateUIElement(rt, "MapScroll", canvas.gameObject());
    view.Stretch();
    view.gameObject().AddComponent<RectMask>();
    auto* backdrop = view.gameObject().AddComponent<UIImage>();
    backdrop->color = Color::Hex(0x3F8F3A);
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->movementType = MovementType::Clamped;
    scroll->scrollSensitivity = 120.0f;

    const int sections = SectionCount(levelCount);
    const float mapHeight = kBottomMargin + kSectionHeight * static_cast<float>(sections) + kTopMargin;
    RectTransform& content = CreateUIElement(rt, "Map", view.gameObject());
    content.Anchor({0.5f, 0.0f}, {kSectionWidth, mapHeight}, {0.0f, 0.0f});
    content.pivot = {0.5f, 0.0f};
    scroll->content = &content;
    scroll->viewport = &view;
    auto* map = content.gameObject().AddComponent<MapController>();
    map->gameSceneOffset = SceneIndex::Level;
    BuildSections(rt, content.gameObject(), levelCount);
    AddFirstLevelHint(rt, content.gameObject());
    auto* keys = view.gameObject().AddComponent<KeyScroll>();
    keys->scroll = scroll;
    // A held key crosses a third of the map each second (the view is about one section high).
    keys->speed = 0.35f * std::max(0.0f, mapHeight - kSectionHeight);
    return *map;
}

// The player's picture rides above the active level's button (hanging below it in the upper half
// of the screen, so it stays in view) and sways a little.
void BuildAvatar(Runtime& rt, Canvas& canvas) {
    RectTransform& group = CreateUIElement(rt, "Avatar", canvas.gameObject(), {80, 80});
    auto* avatar = group.gameObject().AddComponent<RotateAvatar>();
    avatar->flip = true;
    avatar->rotate = true;
    RectTransform& mask = CreateUIElement(rt, "Mask", group.gameObject(), {64, 64}, {0, 66});
    auto* picture = mask.gameObject().AddComponent<UIImage>();
    picture->sprite = LookupSprite("avatar_default");
    picture->raycastTarget = false;
    avatar->maskRect = &mask;
    avatar->playerImage = picture;
}

void BuildHeader(Runtime& rt, Canvas& canvas, GuiController* gui) {
    RectTransform& panel = CreateUIElement(rt, "Header", canvas.gameObject());
    panel.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel.pivot = {0.5f, 1.0f};
    panel.sizeDelta = {0.0f, kHeaderHeight};
    auto* back = panel.gameObject().AddComponent<UIImage>();
    back->sprite = LookupSprite("panel");
    back->color = Color{0.08f, 0.1f, 0.25f, 0.8f};
    GameObject& header = panel.gameObject();

    AddCoinBurst(rt, AddCoinBalance(rt, header, {{0.0f, 0.5f}, {120, 0}}));
    LifeGUIController& life = AddLivesCounter(rt, header, {{1.0f, 0.5f}, {-130, 0}});
    GameObject& lifes = life.gameObject();
    Button* more =
        AddPictureButton(rt, lifes, "MoreLifes", "+", "button", {44, 44}, {0.5f, 0.5f}, {82, 6}, 32.0f);
    Ref<GuiController> g(gui);
    more->onClick.Add([g] {
        if (g) g->ShowPopUpByDescription("lifeshop");
    });
}

}  // namespace

std::vector<std::vector<std::string>> MapPictures(int levelCount) {
    std::vector<std::vector<std::string>> pictures;
    const int sections = SectionCount(levelCount);
    // The first levels' sections first: the map opens on them.
    for (int s = 0; s < std::min(sections, art::kMapSections); ++s) pictures.push_back({SectionPicture(s)});
    return pictures;
}

MapController* BuildMapScene(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                             const GameScenesOptions& options) {
    AddMenuSceneBasics(rt, levels, options);

    auto context = std::make_shared<LevelWindowContext>();
    context->player = MatchPlayer::Instance();
    context->loadScene = SceneLoadFunction(rt);
    GuiController* gui = AddMenuWindows(rt, context);

    Canvas& canvas = CreateCanvas(rt, "MapCanvas", 0);
    canvas.gameObject().AddComponent<StartMapGuiController>();
    canvas.gameObject().AddComponent<CanvasSetCam>();
    const int levelCount = levels ? levels->LevelCount() : 0;
    MapController& map = BuildMap(rt, canvas, levelCount);
    map.loadScene = SceneLoadFunction(rt);
    map.messages = gui;
    map.playClickSound = [] {
        if (SoundMaster* s = SoundMaster::Instance()) s->SoundPlayClick();
    };
    BuildAvatar(rt, canvas);
    BuildHeader(rt, canvas, gui);
    // Quests, chests, the timed and daily rewards and the leaderboard down the sides, and the
    // logged-in player's picture and name at the top right.
    InstallMapMetaGame(rt, canvas, gui, MatchPlayer::Instance());
    AddPlayerBadge({&canvas.gameObject()});
    // Outside services: the analytics check element, the banner setting, an interstitial placement.
    InstallMapServices({&canvas.gameObject()});

    // "Play N" enters the next level to play; Enter presses it.
    Button* play = AddPictureButton(rt, canvas.gameObject(), "NextLevelButton", "Play", "button", {260, 84},
                                    {0.5f, 0.0f}, {0, 70}, 34.0f);
    auto* next = play->gameObject().AddComponent<NextLevelButton>();
    next->levelNumber = play->gameObject().GetComponentsInChildren<UIText>().front();
    next->loadScene = SceneLoadFunction(rt);
    next->messages = gui;
    Ref<NextLevelButton> nextRef(next);
    play->onClick.Add([nextRef] {
        if (nextRef) nextRef->Click();
    });
    MarkShortcut(play, Key::Enter);

    // Back to the title screen (the back key does the same).
    Button* home = AddPictureButton(rt, canvas.gameObject(), "HomeButton", "\u2302", "button_blue", {64, 64},
                                    {0.0f, 0.0f}, {46, 46}, 36.0f);
    Runtime* runtime = &rt;
    home->onClick.Add([runtime] { runtime->LoadScene(SceneIndex::Start); });
    AddSettingsButton(rt, canvas, options, {1.0f, 0.0f}, {-46, 46});
    return &map;
}

}  // namespace qv
