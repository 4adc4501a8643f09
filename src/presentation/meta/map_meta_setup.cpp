/*
 * Sets up the map's meta-game in three ordered steps: controllers, then side buttons, then the
 * quest chest hook. The later steps read what the first stored in MapMetaGame, such as the daily
 * controller, the quest manager and the score list. A tap on a side button either opens a window
 * template through the GuiController or calls a component on that button. One ScoreManager is
 * shared by the timed reward and the leaderboard window, so both work from the same list. Handlers
 * hold Ref handles and check them when they run, so a target that has gone is skipped.
 */
#include "presentation/meta/map_meta_setup.h"

#include <string>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/meta/achievements_gui_controller.h"
#include "presentation/meta/chest_gui_controllers.h"
#include "presentation/meta/daily_reward_gui.h"
#include "presentation/meta/meta_windows.h"
#include "presentation/meta/timer.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/windows/window_templates.h"
#include "progression/chests/level_chest_controller.h"
#include "progression/chests/star_chest_controller.h"
#include "progression/daily/daily_reward_controller.h"
#include "progression/leaderboard/leaderboard.h"
#include "progression/leaderboard/score_manager.h"
#include "progression/profile/match_player.h"
#include "progression/quests/achievement.h"
#include "progression/quests/achievements_controller.h"
#include "progression/quests/authored_quests.h"

namespace qv {

namespace {

const Color kGold = Color::Hex(0xFFD54A);

// Plain pointers to the parts of one side button. They own nothing: the objects live under the
// canvas, and InstallButtons hands them on to the components that update them.
struct SideButton {
    Button* button = nullptr;
    UIImage* picture = nullptr;
    GameObject* badge = nullptr;
    UIText* caption = nullptr;
};

// A round button with a short label, a caption below it and a badge on its upper right.
SideButton AddSideButton(GameObject& canvas, const MapMetaSettings& s, const std::string& name,
                         const std::string& label, const std::string& sprite, bool rightColumn, int row) {
    Runtime& rt = canvas.GetRuntime();
    // Offsets are measured from the upper left or upper right corner, so the right column negates
    // the inset to move inwards. With the default settings, row 2 of the left column lies at x 40
    // and y -(200 + 110 * 2) = -420.
    const float x = rightColumn ? -s.columnInset : s.columnInset;
    const float y = -(s.firstRowFromTop + s.rowStep * static_cast<float>(row));
    RectTransform& r = CreateUIElement(rt, name, canvas, {s.buttonSize, s.buttonSize});
    r.Anchor({rightColumn ? 1.0f : 0.0f, 1.0f}, {s.buttonSize, s.buttonSize}, {x, y});
    SideButton b;
    b.picture = r.gameObject().AddComponent<UIImage>();
    b.picture->sprite = LookupSprite(sprite);
    b.button = r.gameObject().AddComponent<Button>();
    UIText* text =
        WindowParts::AddText(r.gameObject(), "Label", label, 17.0f, {0, 4}, {s.buttonSize - 6, 40}, true);
    // The label lies over the button's picture, so it must not take the pointer hit meant for the
    // button.
    text->raycastTarget = false;
    text->wrap = false;
    text->minFontSize = 13.0f;
    // The caption starts at the screen's edge and runs inwards, so none is cut off; it ends before
    // the road, and a longer one shrinks.
    const float captionWidth = 2.0f * s.columnInset + 6.0f;
    // With an inset of 40 and a size of 68 the width is 86, edge is 6 and captionX is 43 - 34 - 6
    // + 4 = 7. The caption's centre is then 47 from the screen's edge and the text runs from 4 to
    // 90. Inset and size cancel out at the near end, which stays at 4 for other settings too.
    const float edge = s.columnInset - s.buttonSize * 0.5f;
    const float captionX = captionWidth * 0.5f - s.buttonSize * 0.5f - edge + 4.0f;
    b.caption = WindowParts::AddText(r.gameObject(), "Caption", "", 16.0f,
                                     {rightColumn ? -captionX : captionX, -s.buttonSize * 0.5f - 10},
                                     {captionWidth, 24}, true, kGold);
    b.caption->wrap = false;
    b.caption->minFontSize = 11.0f;
    b.caption->alignment = rightColumn ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    UIImage* badge = WindowParts::AddImage(r.gameObject(), "Badge", "button_red",
                                           {s.buttonSize * 0.36f, s.buttonSize * 0.36f}, {28, 28});
    badge->raycastTarget = false;
    WindowParts::AddText(badge->gameObject(), "Mark", "!", 20.0f, {0, 2}, {28, 28}, true);
    b.badge = &badge->gameObject();
    // Stays hidden until a controller that received it as actionFlagImage shows it; buttons that
    // pass it to no controller keep it hidden.
    b.badge->SetActive(false);
    return b;
}

// Ties a button to a member function. The lambda keeps a Ref instead of the raw pointer and tests
// it at each click, so a click after the target's end calls nothing.
template <class T>
void OnClick(Button* button, T* target, void (T::*action)()) {
    Ref<T> ref(target);
    button->onClick.Add([ref, action] {
        if (T* t = ref.Get()) (t->*action)();
    });
}

// A null gui is accepted: the Ref then yields null at click time and the button does nothing. The
// template is captured by value, so it stays usable for every later click.
void OpenOnClick(Button* button, GuiController* gui, Template window) {
    Ref<GuiController> g(gui);
    button->onClick.Add([g, window] {
        if (GuiController* c = g.Get()) c->ShowPopUp(window);
    });
}

// A small bar under a chest button that follows the chest's progress.
void AddProgressBar(GameObject& button, ChestGUIControllerBase& gui, float size) {
    // For a button of 68 the bar is 68 - 16 = 52 wide and centred at -34 + 6 = -28, just inside
    // the lower edge.
    UIImage* track =
        WindowParts::AddImage(button, "Progress", "slider_track", {0, -size * 0.5f + 6}, {size - 16, 10});
    track->raycastTarget = false;
    UIImage* fill =
        WindowParts::AddImage(track->gameObject(), "Fill", "slider_fill", {0, 0}, {size - 16, 10});
    fill->raycastTarget = false;
    fill->type = ImageType::Filled;
    fill->fillAmount = 0.0f;
    Ref<UIImage> f(fill);
    // The event's value goes into fillAmount unscaled, so the chest's controller has to send a
    // fraction from 0 to 1.
    gui.ChangeProgressEvent.Add([f](float v) {
        if (UIImage* i = f.Get()) i->fillAmount = v;
    });
}

// The timed reward's result panels: a card in the middle of the map that a tap hides.
Ref<GameObject> ResultPanel(Runtime& rt, GameObject& parent, int index, const std::string& text) {
    RectTransform& r = CreateUIElement(rt, "RewardPanel" + std::to_string(index), parent, {420, 180});
    UIImage* back = r.gameObject().AddComponent<UIImage>();
    back->sprite = LookupSprite("panel");
    back->color = Color{0.10f, 0.12f, 0.34f, 0.97f};
    WindowParts::AddText(r.gameObject(), "Text", text, 24.0f, {0, 0}, {380, 150}, true, kGold);
    Button* hide = r.gameObject().AddComponent<Button>();
    // A tap hides the panel but does not destroy it, because the Timer keeps a pointer to it and
    // may need to show it again.
    Ref<GameObject> self(&r.gameObject());
    hide->onClick.Add([self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
    });
    r.gameObject().SetActive(false);
    return &r.gameObject();
}

// Has to run before InstallButtons, which dereferences game.daily and copies game.scores. The two
// chests and the daily reward share the MetaGame object, while the quest manager sits on another.
void InstallControllers(Runtime& rt, const MapMetaContext& c, MapMetaGame& game) {
    QuestManagerSettings quests;
    quests.analytics = c.analytics;
    // The message window travels inside the line template, where QuestLineTemplate stores it as
    // the renewMessage of each row it builds.
    quests.lineTemplate = QuestLineTemplate(MessageWindowTemplate());
    game.quests = &BuildQuestManager(rt, AuthoredQuestGroups(), quests);
    GameObject& meta = rt.CreateObject("MetaGame");
    game.levelChest = meta.AddComponent<LevelChestController>();
    game.starChest = meta.AddComponent<StarChestController>();
    game.daily = meta.AddComponent<DailyRewardController>();
    game.daily->startFromZeroDayReward = c.settings.dailyStartFromZero;
    game.daily->analytics = c.analytics;
    game.scores = std::make_shared<ScoreManager>();
    // The timed reward ranks the player on the list the panel would show now.
    Leaderboard::Fill(*game.scores, Leaderboard::PlayerScore(Leaderboard::LastLevel()), rt.Rng());
}

// Fills rows 0 to 4 of the left column and one place in the right column. Where a button needs a
// component, it goes on the button's own object, so the two end together.
void InstallButtons(Runtime& rt, const MapMetaContext& c, MapMetaGame& game) {
    GameObject& canvas = c.canvas->gameObject();
    const MapMetaSettings& s = c.settings;

    SideButton quests = AddSideButton(canvas, s, "QuestsButton", "Quests", "button_blue", false, 0);
    quests.caption->text = "";
    quests.button->gameObject().AddComponent<AchievementsGUIController>()->actionFlagImage = quests.badge;
    OpenOnClick(quests.button, c.gui, QuestsWindowTemplate());
    game.questsButton = quests.button;

    SideButton level = AddSideButton(canvas, s, "LevelChestButton", "Chest", "button", false, 1);
    auto* levelGui = level.button->gameObject().AddComponent<LevelChestGUIController>();
    levelGui->chest = &level.button->gameObject();
    levelGui->actionFlagImage = level.badge;
    levelGui->chestLevelText = level.caption;
    levelGui->levelChestWindowTemplate = LevelChestWindowTemplate(c.analytics);
    levelGui->autoShowPopUp = s.autoShowChests;
    levelGui->analytics = c.analytics;
    AddProgressBar(level.button->gameObject(), *levelGui, s.buttonSize);
    // The tap goes to the chest's component and not through OpenOnClick, since that component
    // holds the window template and so decides what a tap does.
    OnClick(level.button, levelGui, &LevelChestGUIController::Chest_Click);
    game.levelChestButton = level.button;

    SideButton stars = AddSideButton(canvas, s, "StarChestButton", "Stars", "button", false, 2);
    auto* starGui = stars.button->gameObject().AddComponent<StarChestGUIController>();
    starGui->chest = &stars.button->gameObject();
    starGui->actionFlagImage = stars.badge;
    starGui->chestStarsText = stars.caption;
    starGui->starChestWindowTemplate = StarChestWindowTemplate();
    starGui->autoShowPopUp = s.autoShowChests;
    AddProgressBar(stars.button->gameObject(), *starGui, s.buttonSize);
    OnClick(stars.button, starGui, &StarChestGUIController::Chest_Click);
    game.starChestButton = stars.button;

    SideButton timed = AddSideButton(canvas, s, "TimedRewardButton", "Gift", "button_red", false, 3);
    auto* timer = timed.button->gameObject().AddComponent<Timer>();
    timer->RewButton = timed.button;
    timer->Timer1 = timed.caption;
    // The countdown goes into this caption; 14 instead of the usual 16 leaves more room for it in
    // the same width.
    timed.caption->fontSize = 14.0f;
    timer->msToWait = s.timedRewardWaitMs;
    timer->scoreManager = game.scores;
    timer->Image = timed.picture;
    timer->Test = LookupSprite("button_blue");
    // Order matters: indexes 0 to 3 hold the texts for 1st, 2nd, 3rd and the top 10, and index 4
    // the one without a prize. The texts only describe the prizes and grant nothing, so they must
    // be kept in step with the amounts really paid.
    GameObject* panels[5];
    const char* texts[] = {"You are 1st! 1000 coins, 24h unlimited lives, 5 of each booster",
                           "You are 2nd! 500 coins, 3h unlimited lives, 2 of each booster",
                           "You are 3rd! 300 coins, 2h unlimited lives, 1 of each booster",
                           "Top 10! 100 coins, a life, a Line and a Rainbow",
                           "Climb into the top 10 for a reward next time"};
    for (int i = 0; i < 5; ++i) panels[i] = ResultPanel(rt, canvas, i + 1, texts[i]).Get();
    timer->Panel1 = panels[0];
    timer->Panel2 = panels[1];
    timer->Panel3 = panels[2];
    timer->Panel4 = panels[3];
    timer->Panel5 = panels[4];
    OnClick(timed.button, timer, &Timer::ClaimReward);
    game.timedReward = timer;
    game.timedRewardButton = timed.button;

    SideButton daily = AddSideButton(canvas, s, "DailyRewardButton", "Daily", "button_blue", false, 4);
    auto* dailyGui = daily.button->gameObject().AddComponent<DailyRewardGUIController>();
    dailyGui->dailyRewardWindowTemplate = DailyRewardWindowTemplate();
    // The event belongs to the daily controller on the MetaGame object and the handler to a button
    // on the canvas, so the button may go first; the Ref covers that case.
    Ref<DailyRewardGUIController> dailyRef(dailyGui);
    game.daily->TimePassEvent.Add([dailyRef] {
        if (DailyRewardGUIController* d = dailyRef.Get()) d->TimePassedEventHandler();
    });
    // The button shows the week; a claim happens only when a day is due.
    OpenOnClick(daily.button, c.gui, DailyRewardWindowTemplate());
    game.dailyButton = daily.button;

    SideButton top = AddSideButton(canvas, s, "LeaderboardButton", "Top", "button", true, s.leaderboardRow);
    OpenOnClick(top.button, c.gui, LeaderboardWindowTemplate(game.scores));
    game.leaderboardButton = top.button;
}

// The quest chest is the prize for a whole list: it opens when the last quest in play is claimed.
void OpenQuestChestWhenListIsClaimed(const MapMetaContext& c, const MapMetaGame& game) {
    // Each quest under the manager gets its handler here once, so the quests must already exist
    // when this runs.
    Ref<AchievementsController> manager(game.quests);
    Ref<GuiController> gui(c.gui);
    const Template chest = QuestChestWindowTemplate();
    for (Achievement* quest : game.quests->gameObject().GetComponentsInChildren<Achievement>(true)) {
        quest->RewardReceivedEvent.Add([manager, gui, chest] {
            AchievementsController* m = manager.Get();
            GuiController* g = gui.Get();
            // An empty list has to leave here, because the loop below would find nothing unclaimed
            // in it and the chest would open.
            if (!m || !g || m->Achievements().empty()) return;
            // With three quests in play and two of them claimed, the third ends the handler. The
            // quest that raises the event must already report RewardReceived() as true, or the
            // last claim would not open the chest.
            for (const Achievement* q : m->Achievements())
                if (!q->RewardReceived()) return;
            g->ShowPopUp(chest);
        });
    }
}

}  // namespace

MapMetaGame InstallMapMetaGame(const MapMetaContext& context) {
    MapMetaGame game;
    // The struct returned here has only null pointers, so a caller must test a member before using
    // it. The gui is not tested, since the map also works without windows.
    if (!context.runtime || !context.canvas) {
        Log::Error("InstallMapMetaGame: the map's runtime and canvas are required");
        return game;
    }
    Runtime& rt = *context.runtime;
    InstallControllers(rt, context, game);
    InstallButtons(rt, context, game);
    OpenQuestChestWhenListIsClaimed(context, game);
    // Entries are appended without a search for equal ones, so another call with the same gui
    // would add these six again.
    if (GuiController* gui = context.gui) {
        for (const Template& t : {QuestsWindowTemplate(), LevelChestWindowTemplate(context.analytics),
                                  StarChestWindowTemplate(), QuestChestWindowTemplate(),
                                  DailyRewardWindowTemplate(), LeaderboardWindowTemplate(game.scores)})
            gui->templates.push_back(t);
    }
    return game;
}

MapMetaGame InstallMapMetaGame(Runtime& rt, Canvas& canvas, GuiController* gui, MatchPlayer* profile,
                               IAnalyticsLog* analytics, MapMetaSettings settings) {
    // Runtime and canvas come in as references here, so the null check in the other overload
    // cannot fail for this path.
    MapMetaContext context;
    context.runtime = &rt;
    context.canvas = &canvas;
    context.gui = gui;
    context.profile = profile;
    context.analytics = analytics;
    context.settings = settings;
    return InstallMapMetaGame(context);
}

}  // namespace qv
