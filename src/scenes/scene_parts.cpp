/*
 * Builds the shared pieces of a scene by creating objects in the runtime and adding components to
 * them, so the scene builders do not wire these up themselves. AddMenuSceneBasics strings several
 * together: camera, profile, sounds, event system, shortcuts. AddSceneSounds and AddEventSystem
 * look for what is already there, because one scene may reach them more than once. Functions that
 * return a callback capture a plain pointer to the runtime, so the runtime must outlive the
 * callbacks handed out.
 */
#include "scenes/scene_parts.h"

#include "art/sounds.h"
#include "levelplay/data/game_construct_set.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/services/banner_control.h"
#include "presentation/shell/scene_loader.h"
#include "presentation/sound/settings_window.h"
#include "presentation/sound/sound_components.h"
#include "presentation/sound/sound_master_setup.h"
#include "presentation/tutorial/tutorial_card_window.h"
#include "presentation/tutorial/tutorial_progress.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/ui/ui_touch_bridge.h"
#include "presentation/windows/level_window_context.h"
#include "presentation/windows/level_windows_setup.h"
#include "presentation/windows/window_templates.h"
#include "progression/lives/infinite_life_timer.h"
#include "progression/lives/life_inc_timer.h"
#include "progression/profile/match_player.h"
#include "scenes/game_scenes.h"

namespace qv {

namespace {
constexpr int kLifeRefillMinutes = 20;
// The start scene creates its canvas with order 0, so 50 puts the windows above it and leaves room
// between for other canvases.
constexpr int kMenuWindowsOrder = 50;
}  // namespace

// The set is taken by value and moved into the player, which then shares its ownership. Both
// timers sit on the player's own object.
MatchPlayer* AddPlayerProfile(Runtime& rt, std::shared_ptr<GameConstructSet> levels, bool saveData) {
    GameObject& playerObj = rt.CreateObject("MatchPlayer");
    auto* player = playerObj.AddComponent<MatchPlayer>();
    player->gcSet = std::move(levels);
    player->saveData = saveData;
    auto* lifeTimer = playerObj.AddComponent<LifeIncTimer>();
    lifeTimer->lifeIncTime = kLifeRefillMinutes;
    // The limit is read once, here; a later change of maxLifesCount does not reach the timer
    // through this line. It must not be negative, since the cast would turn it into a huge
    // threshold.
    lifeTimer->incIfLessThan = static_cast<unsigned>(player->maxLifesCount);
    lifeTimer->countGlobalTime = true;
    lifeTimer->debug = false;
    playerObj.AddComponent<InfiniteLifeTimer>();
    return player;
}

void AddSceneCamera(Runtime& rt, float viewHalfHeight) {
    GameObject& cam = rt.CreateObject("Main Camera");
    cam.AddComponent<Camera>()->orthographicSize = viewHalfHeight;
}

MatchPlayer* AddMenuSceneBasics(Runtime& rt, const std::shared_ptr<GameConstructSet>& levels,
                                const GameScenesOptions& options) {
    AddSceneCamera(rt);
    MatchPlayer* player = AddPlayerProfile(rt, levels);
    // Sounds are optional: when options.sounds is null no manager is made, and AddSceneSounds
    // below returns at once as well.
    if (options.sounds) CreateSoundMaster(rt, *options.sounds);
    AddSceneSounds(rt, options);
    AddEventSystem(rt);
    rt.CreateObject("KeyboardShortcuts").AddComponent<KeyboardShortcuts>();
    return player;
}

void AddSceneSounds(Runtime& rt, const GameScenesOptions& options, const std::string& startClip) {
    if (!options.sounds) return;
    // Found by name, so a second call in the same scene reuses the object. The music component is
    // added only when the object is new, while a call that names a clip adds a StartSound of its
    // own.
    GameObject* existing = rt.Find("SceneSounds");
    GameObject& sounds = existing ? *existing : rt.CreateObject("SceneSounds");
    if (!existing) sounds.AddComponent<StartMusic>()->startClip = options.sounds->FindSound("music");
    if (!startClip.empty()) {
        auto* start = sounds.AddComponent<StartSound>();
        start->startClip = options.sounds->FindSound(startClip);
        start->delay = 0.3f;
    }
}

void SetSceneBanner(Runtime& rt, bool show) {
    rt.CreateObject("SceneBanner").AddComponent<BannerControl>()->banner =
        show ? BannerState::Show : BannerState::Hide;
}

void AddEventSystem(Runtime& rt) {
    // A menu scene gets here twice, through AddMenuSceneBasics and again through AddMenuWindows;
    // the second call finds the system and leaves it alone.
    if (UIEventSystem::Of(rt)) return;
    GameObject& events = rt.CreateObject("EventSystem");
    events.AddComponent<UIEventSystem>();
    events.AddComponent<UITouchBridge>();
}

void AddBackdrop(Runtime& rt, Canvas& canvas, const std::string& sprite) {
    RectTransform& r = CreateUIElement(rt, "Backdrop", canvas.gameObject());
    r.Stretch();
    auto* image = r.gameObject().AddComponent<UIImage>();
    image->sprite = LookupSprite(sprite);
    // Stretched over the canvas, the picture would otherwise be a pointer target wherever no other
    // element lies.
    image->raycastTarget = false;
}

UIText* AddLabel(Runtime& rt, GameObject& parent, const std::string& name, const std::string& text,
                 float fontSize, Vector2 anchor, Vector2 position, Vector2 size, bool bold) {
    RectTransform& r = CreateUIElement(rt, name, parent, size);
    r.Anchor(anchor, size, position);
    auto* t = r.gameObject().AddComponent<UIText>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    t->shadow = true;
    // Text takes no pointer hits, so a press on a button's caption reaches the button's picture
    // beneath it.
    t->raycastTarget = false;
    return t;
}

Button* AddPictureButton(Runtime& rt, GameObject& parent, const std::string& name, const std::string& label,
                         const std::string& sprite, Vector2 size, Vector2 anchor, Vector2 position,
                         float fontSize) {
    RectTransform& r = CreateUIElement(rt, name, parent, size);
    r.Anchor(anchor, size, position);
    auto* image = r.gameObject().AddComponent<UIImage>();
    image->sprite = LookupSprite(sprite);
    auto* button = r.gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    if (!label.empty()) {
        // A font size of 0 or less is replaced by one taken from the height: a button 64 high gets
        // 64 * 0.42 = 26.88, and its label is shifted up by 64 * 0.04 = 2.56.
        AddLabel(rt, r.gameObject(), "Label", label, fontSize > 0 ? fontSize : size.y * 0.42f, {0.5f, 0.5f},
                 {0.0f, size.y * 0.04f}, size, true);
    }
    return button;
}

std::function<void()> SettingsOpener(Runtime& rt, const GameScenesOptions& options) {
    Runtime* runtime = &rt;
    // The settings window draws on a canvas of its own above the scene; one at a time.
    auto open = std::make_shared<Ref<GameObject>>();
    SettingsWindowSettings settings;
    settings.onSymbolsChanged = options.onSymbolsChanged;
    // The tutorial cards seen so far, leafed through on their own window.
    settings.onTips = [runtime] {
        TutorialCardSettings cards;
        cards.topics = SeenTutorials();
        cards.browsing = true;
        // With no card seen yet there would be nothing to leaf through, so one fixed topic is
        // shown instead.
        if (cards.topics.empty()) cards.topics = {"pop_all"};
        OpenTutorialCards(*runtime, cards);
    };
    // Copies of this function share a single Ref through the shared pointer, so a window opened by
    // one copy holds back the others too. Another call of SettingsOpener makes a Ref of its own
    // and does not know about this window.
    return [runtime, open, settings] {
        if (*open) return;
        *open = MakeSettingsWindow(*runtime, settings).Instantiate(nullptr);
    };
}

std::function<void()> AddSettingsButton(Runtime& rt, Canvas& canvas, const GameScenesOptions& options,
                                        Vector2 anchor, Vector2 position) {
    constexpr float kSize = 64.0f;
    Button* button = AddPictureButton(rt, canvas.gameObject(), "SettingsButton", "\u2699", "button_blue",
                                      {kSize, kSize}, anchor, position, 40.0f);
    std::function<void()> open = SettingsOpener(rt, options);
    // The button and the caller get copies of the same function, and with it the same open-window
    // check; calling SettingsOpener twice would lose that.
    button->onClick.Add(open);
    return open;
}

std::vector<std::function<void()>> PaintAhead(std::vector<std::vector<std::string>> groups) {
    std::vector<std::function<void()>> steps;
    for (auto& group : groups) {
        // The names are moved into the step because the steps run after this function and its
        // argument are gone.
        steps.emplace_back([names = std::move(group)] {
            // The sprite returned is dropped on purpose: the lookup itself does the painting.
            for (const std::string& name : names) LookupSprite(name);
        });
    }
    return steps;
}

std::function<void(int)> SceneLoadFunction(Runtime& rt) {
    Runtime* runtime = &rt;
    return [runtime](int buildIndex) {
        // The loader is looked up when the function is called, not when it is made, so the choice
        // follows what exists at the moment of the scene change.
        if (SceneLoader* loader = SceneLoader::Instance()) {
            loader->LoadScene(buildIndex);
        } else {
            runtime->LoadScene(buildIndex);
        }
    };
}

GuiController* AddMenuWindows(Runtime& rt, const std::shared_ptr<LevelWindowContext>& context) {
    AddEventSystem(rt);
    Canvas& canvas = CreateCanvas(rt, "PopUpsCanvas", kMenuWindowsOrder);
    auto* gui = canvas.gameObject().AddComponent<GuiController>();
    // The context is dereferenced here, so it must not be null.
    UseProgramServices(*gui, *context);
    gui->messageTemplate = MessageWindowTemplate();
    // The life shop's template is given the controller it is listed in, so the controller has to
    // exist before the templates are built.
    gui->templates = {LifeShopWindowTemplate(context, gui), ShopLifeWindowTemplate(context)};
    return gui;
}

}  // namespace qv
