/*
 * Provides templates for windows and rows: each pairs a description with a lambda that builds the
 * object tree when called. A window starts with WindowRoot for its controller, then BuildFrame for
 * the panel, PopIn for the animation, and parts whose pointers go into the controller or its
 * components. The three chest windows share ChestWindow and differ in controller type, title,
 * rewards and tint. Building pays nothing: rewards are granted when a line raises
 * ApplyRewardEvent. Handlers can run long after the builder has returned, so they capture values
 * by copy and objects through Ref.
 */
#include "presentation/meta/meta_windows.h"

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_lookup.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "presentation/meta/achievements_line.h"
#include "presentation/meta/chest_windows.h"
#include "presentation/meta/daily_reward_gui.h"
#include "presentation/meta/quest_list.h"
#include "presentation/meta/score_ui.h"
#include "presentation/popups/gui_fader_v2.h"
#include "presentation/ui/key_scroll.h"
#include "presentation/ui/keyboard_shortcut.h"
#include "presentation/windows/window_templates.h"
#include "progression/daily/daily_reward_lines.h"
#include "progression/quests/achievement.h"
#include "progression/quests/meta_reward.h"
#include "toolkit/tween/tween_ext.h"

namespace qv {

using namespace WindowParts;

namespace {

const Color kGold = Color::Hex(0xFFD54A);
const Color kSoft{0.86f, 0.90f, 1.0f, 1.0f};
const Color kCard{0.16f, 0.21f, 0.50f, 0.92f};
const Color kRowTint{0.93f, 0.95f, 1.0f, 1.0f};
// Rows are stacked with a step of height plus gap, 92 + 8 = 100 units. The offsets inside a row
// are fixed numbers chosen for this height, so changing it means going through them as well.
constexpr float kQuestRowHeight = 92.0f;
constexpr float kQuestRowGap = 8.0f;
// Sets both the offset of each score row and the height of the scrolled content, so the two stay
// in step.
constexpr float kScoreRowHeight = 52.0f;

// Creates the object that carries a window's controller T and returns that controller. The
// stretched RectTransform makes the root fill its parent, so the frame inside is laid out against
// the whole area. With a null parent the object is made in the current runtime.
template <class T>
T& WindowRoot(GameObject* parent, const std::string& name) {
    Runtime& rt = parent ? parent->GetRuntime() : Runtime::Current();
    GameObject& go = rt.CreateObject(name, parent);
    go.AddComponent<RectTransform>()->Stretch();
    return *go.AddComponent<T>();
}

// A null button is ignored, so the result of a component lookup can be passed in directly. W is
// deduced from both the target and the member function, so the two must name the same class.
template <class W>
void OnClick(Button* button, W* target, void (W::*action)()) {
    if (!button) return;
    Ref<W> w(target);
    button->onClick.Add([w, action] {
        if (W* t = w.Get()) (t->*action)();
    });
}

// Takes the base PopUpsController, so any window class derived from it can be passed. Escape is
// tied to the button itself, so key and tap share one path to CloseWindow.
void CloseButton(GameObject& panel, PopUpsController& w, Vector2 at) {
    Button* close = AddButton(panel, "CloseButton", "X", "button_red", at, {60, 60});
    MarkShortcut(close, Key::Escape);
    Ref<PopUpsController> ref(&w);
    close->onClick.Add([ref] {
        if (PopUpsController* p = ref.Get()) p->CloseWindow();
    });
}

// The whole winOptions is assigned first; done later, it would wipe the position and the ease set
// below. The window opens over 0.22 and closes over 0.18, and EaseOutBack goes slightly past full
// size before it settles.
void PopIn(GuiFader_v2& fader) {
    fader.winOptions =
        WindowOpions(ScaleAnim{ScaleType::CenterXY, 0.22f}, ScaleAnim{ScaleType::CenterXY, 0.18f});
    fader.winOptions.instantiatePosition = Position::Center;
    fader.winOptions.inEase = EaseAnim::EaseOutBack;
}

// A plain background picture. It takes no pointer hits, so a press on it is left to whatever else
// lies at that point.
UIImage* Card(GameObject& parent, const std::string& name, Vector2 at, Vector2 size, Color tint = kCard) {
    UIImage* card = AddImage(parent, name, "panel", at, size, tint);
    card->raycastTarget = false;
    return card;
}

// A picture for each part of a reward: coins, lives, unlimited lives and boosters.
std::vector<std::pair<std::string, std::string>> RewardItems(const MetaReward& r) {
    // The order here is the order of the items from left to right. Coins, lives and hours are left
    // out when they are zero, while boosters are listed whatever their count. A reward with 250
    // coins and 1 unlimited hour gives "+250" and "1h".
    std::vector<std::pair<std::string, std::string>> items;
    if (r.coins > 0) items.push_back({"coin_icon", "+" + std::to_string(r.coins)});
    if (r.lives > 0) items.push_back({"life_heart", "+" + std::to_string(r.lives)});
    if (r.infiniteLifeHours > 0) items.push_back({"life_heart", std::to_string(r.infiniteLifeHours) + "h"});
    for (const auto& [id, count] : r.boosters)
        items.push_back({BoosterPicture(id), "+" + std::to_string(count)});
    return items;
}

// ---------------------------------------------------------------- chests

const std::vector<MetaReward>& LevelChestRewards() {
    using namespace BoosterIds;
    // Each entry becomes one line of the chest window, and ChosenLine() gives the one to show. The
    // list is built on the first call and lives until the program ends, so returning a reference
    // is fine.
    static const std::vector<MetaReward> r = {
        MetaReward::Of(300, 0, 0, {{kLine, 1}, {kRainbow, 1}}),
        MetaReward::Of(200, 2),
        MetaReward::Of(150, 0, 0, {{kArmageddon, 1}, {kBomb, 1}}),
    };
    return r;
}
const std::vector<MetaReward>& StarChestRewards() {
    using namespace BoosterIds;
    // An entry should give at most three items: at 120 units apart and 90 wide they span 330 of
    // the panel's 460. The second and third entries here give two and three.
    static const std::vector<MetaReward> r = {
        MetaReward::Of(250, 0, 1),
        MetaReward::Of(150, 0, 0, {{kFireball, 2}}),
        MetaReward::Of(100, 0, 0, {{kMulticolor, 1}, {kEye, 1}}),
    };
    return r;
}
const std::vector<MetaReward>& QuestChestRewards() {
    using namespace BoosterIds;
    // Two entries are enough, because ChestWindow makes as many lines as the list holds. Every
    // added entry must still fit the width of a line.
    static const std::vector<MetaReward> r = {MetaReward::Of(200), MetaReward::Of(100, 0, 0, {{kLine, 2}})};
    return r;
}

// The items of a line wait in the chest and fly up to a shelf each.
StarChestLine& AddChestLine(GameObject& panel, int index, const MetaReward& reward) {
    Runtime& rt = panel.GetRuntime();
    // All lines of a chest get the same place, one over the other, since just the chosen one is
    // meant to be seen.
    RectTransform& holder =
        CreateUIElement(rt, "ChestLine" + std::to_string(index), panel, {420, 120}, {0, -40});
    auto* line = holder.gameObject().AddComponent<StarChestLine>();
    const auto items = RewardItems(reward);
    const float step = 120.0f;
    // Centres the items on the holder: three start at -120 * 2 * 0.5 = -120 and stand at -120, 0
    // and 120, two stand at -60 and 60, and one stands at 0. With no items the loop does not run
    // and this value goes unused.
    const float first = -step * static_cast<float>(items.size() - 1) * 0.5f;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const float x = first + step * static_cast<float>(k);
        RectTransform& shelf =
            CreateUIElement(rt, "Shelf" + std::to_string(k), holder.gameObject(), {90, 90}, {x, 0});
        // The item starts at 120 in a holder that sits at -40, which is 80 in the panel and so
        // within the chest picture centred at 70. The shelf made above marks where it ends.
        RectTransform& item =
            CreateUIElement(rt, "Item" + std::to_string(k), holder.gameObject(), {90, 90}, {0, 120});
        UIImage* icon = item.gameObject().AddComponent<UIImage>();
        icon->sprite = LookupSprite(items[k].first);
        icon->raycastTarget = false;
        AddText(item.gameObject(), "Amount", items[k].second, 26.0f, {0, -52}, {120, 36}, true, kGold);
        // The pair is moving item first, target shelf second. Swapped, the picture would stay put
        // and the empty shelf would be the one to move.
        line->rewardObjects.push_back({&item.gameObject(), &shelf.gameObject()});
    }
    // The reward is copied into the handler, so the payment does not depend on the template that
    // the list came from still existing.
    line->ApplyRewardEvent.Add([reward] { GrantReward(reward); });
    return *line;
}

// Builds the template for a chest window with controller W. Everything passed in is captured by
// value, as the lambda runs later and may run more than once. W has to derive from
// ChestWindowController, and configure may be empty.
template <class W>
Template ChestWindow(const char* description, const std::string& title,
                     const std::vector<MetaReward>& rewards, Color chestTint,
                     std::function<void(W&)> configure) {
    return {description, [title, rewards, chestTint, configure](GameObject* parent) -> GameObject& {
                auto& w = WindowRoot<W>(parent, std::string("ChestWindow_") + title);
                Frame f = BuildFrame(&w.gameObject(), "Chest", {460, 560}, title);
                PopIn(*f.fader);
                GameObject& p = f.panel->gameObject();
                UIImage* chest = AddImage(p, "Chest", "panel", {0, 70}, {180, 140}, chestTint);
                chest->raycastTarget = false;
                AddText(chest->gameObject(), "Lid", "?", 60.0f, {0, 0}, {180, 140}, true, Color::White());
                w.chest = &chest->gameObject();
                w.chestImage = chest;
                // Remembers the picture the chest already shows, so changing the one passed to
                // AddImage above changes the closed state too.
                w.closedChest = chest->sprite;
                w.openedChest = LookupSprite("button");
                // The lines keep the order of the rewards list, so index i in chestLines pays
                // rewards[i].
                for (std::size_t i = 0; i < rewards.size(); ++i)
                    w.chestLines.push_back(&AddChestLine(p, static_cast<int>(i), rewards[i]));
                Button* open = AddButton(p, "OpenButton", "Open", "button", {0, -200}, {220, 76});
                MarkShortcut(open, Key::Enter);
                // The cast is needed for the call to compile: without it OnClick would deduce W
                // from the derived window and ChestWindowController from the member function, and
                // the two would conflict.
                OnClick(open, static_cast<ChestWindowController*>(&w), &ChestWindowController::Open_Click);
                CloseButton(p, w, {190, 240});
                // Once opened, the window shows the reward and then closes by itself.
                Ref<W> self(&w);
                // The handler below removes the Open button from play at once, so neither a second
                // tap nor Enter can open the chest again while the reward is shown.
                Ref<GameObject> openObject(&open->gameObject());
                w.OpenChestEvent.Add([self, openObject] {
                    W* window = self.Get();
                    if (!window) return;
                    if (GameObject* o = openObject.Get()) o->SetActive(false);
                    StarChestLine* line = window->ChosenLine();
                    // The wait is the line's own show time plus 1.5 for reading it. A line that
                    // takes 2 gives 3.5, and with no chosen line the window closes after 1.5. If
                    // the player has closed the window by then, the Ref is empty and nothing
                    // happens.
                    const float wait = (line ? line->ShowDuration() : 0.0f) + 1.5f;
                    TweenExt::DelayAction(&window->gameObject(), wait, [self] {
                        if (W* win = self.Get()) win->CloseWindow();
                    });
                });
                w.OpenEvent.Add([self](PopUpsController*) {
                    if (W* win = self.Get()) win->ScaleOut(nullptr, 0.0f);
                });
                // Runs last, so configure finds the chest, the lines and the buttons in place. The
                // star and quest chests pass nullptr, which makes an empty function, and calling
                // that would throw.
                if (configure) configure(w);
                return w.gameObject();
            }};
}

}  // namespace

// ---------------------------------------------------------------- quests

Template QuestLineTemplate(Template renewMessage) {
    return {
        "QuestLine", [renewMessage](GameObject* parent) -> GameObject& {
            Runtime& rt = parent ? parent->GetRuntime() : Runtime::Current();
            // Counts the rows already there to find the place of the new one, before that row is
            // created and could count itself. Rows on their way out are left out, so a list
            // refilled while its old rows are still being destroyed starts at the top again.
            int index = 0;
            if (parent)
                for (const auto& c : parent->Children()) index += c->IsAlive() && !c->IsDestroying();
            GameObject& holder = parent ? *parent : rt.CreateObject("QuestLines");
            RectTransform& row = CreateUIElement(rt, "QuestLine", holder, {460, kQuestRowHeight});
            // Measured from the parent's upper edge to the row's centre: row 0 lies at -46, row 1
            // at -146 and row 2 at -246. The place is fixed on creation, so rows made earlier do
            // not close up when one is removed.
            row.Anchor({0.5f, 1.0f}, {460, kQuestRowHeight},
                       {0, -(kQuestRowHeight * 0.5f) -
                               (kQuestRowHeight + kQuestRowGap) * static_cast<float>(index)});
            Card(row.gameObject(), "Back", {0, 0}, {460, kQuestRowHeight}, Color{0.22f, 0.28f, 0.62f, 0.95f});
            GameObject& r = row.gameObject();
            auto* line = r.AddComponent<AchievementsLine>();
            // The message template is stored in the line for its renew button; this builder does
            // not open it.
            line->renewMessage = renewMessage;
            line->descriptionText =
                AddText(r, "Description", "", 20.0f, {-30, 22}, {360, 34}, true, kRowTint);
            line->descriptionText->wrap = false;
            line->countText = AddText(r, "Count", "0/0", 22.0f, {-170, -18}, {90, 30}, false, kGold);
            UIImage* track = AddImage(r, "Progress", "slider_track", {-40, -18}, {160, 16});
            track->raycastTarget = false;
            UIImage* fill = AddImage(track->gameObject(), "Fill", "slider_fill", {0, 0}, {160, 16});
            fill->raycastTarget = false;
            fill->type = ImageType::Filled;
            fill->fillAmount = 0.0f;
            Ref<UIImage> fillRef(fill);
            // The bar starts empty and moves only through this event. The value is used as it
            // comes, so the line has to send a fraction from 0 to 1.
            line->ChangeProgressEvent.Add([fillRef](float v) {
                if (UIImage* i = fillRef.Get()) i->fillAmount = v;
            });
            // The reward text and the Claim button below take almost the same spot, the first 53
            // to 203 across and the second 75 to 195. The line gets both objects so that it can
            // show one at a time.
            RectTransform& reward = CreateUIElement(rt, "RewardGroup", r, {150, 46}, {128, -20});
            line->rewardGroup = &reward.gameObject();
            // One part of the reward a line; a long part shrinks to the row's corner.
            line->rewardText =
                AddText(reward.gameObject(), "Reward", "", 17.0f, {0, 0}, {150, 46}, false, kGold);
            line->rewardText->minFontSize = 12.0f;
            Button* get = AddButton(r, "GetButton", "Claim", "button", {135, -16}, {120, 52});
            line->getButton = &get->gameObject();
            OnClick(get, line, &AchievementsLine::GetButton_Click);
            Button* renew = AddButton(r, "RenewButton", "\u21BB", "button_blue", {202, 20}, {36, 36});
            OnClick(renew, line, &AchievementsLine::RenewButton_Click);
            return r;
        }};
}

Template QuestsWindowTemplate() {
    return {
        MetaWindowDescriptions::kQuests, [](GameObject* parent) -> GameObject& {
            auto& w = WindowRoot<AchievementsPU>(parent, "QuestsWindow");
            Frame f = BuildFrame(&w.gameObject(), "Quests", {500, 720}, "Quests");
            PopIn(*f.fader);
            GameObject& p = f.panel->gameObject();
            AddText(p, "TimerCaption", "New quests in", 20.0f, {-60, 270}, {200, 30}, false, kSoft);
            w.timerText = AddText(p, "Timer", "", 24.0f, {90, 270}, {140, 30}, true, kGold);
            // Rows hang from the upper edge of this area. Its 520 units hold five of them, as 5 *
            // 92 + 4 * 8 = 492, and a sixth would end at 592.
            RectTransform& lines = CreateUIElement(p.GetRuntime(), "LinesParent", p, {460, 520}, {0, -30});
            w.LinesParent = &lines.gameObject();
            UIText* more = AddText(p, "ScrollFlag", "more below", 18.0f, {0, -310}, {200, 26}, false, kSoft);
            w.scrollFlag = &more->gameObject();
            // Hidden by default, so the hint appears only if the controller finds that the list
            // runs on and shows it.
            more->gameObject().SetActive(false);
            CloseButton(p, w, {210, 320});
            return w.gameObject();
        }};
}

// ---------------------------------------------------------------- chests

Template LevelChestWindowTemplate(IAnalyticsLog* analytics) {
    // The pointer is copied into each window built from this template, so the log has to outlive
    // both the template and its windows.
    return ChestWindow<LevelChestWindowController>(
        MetaWindowDescriptions::kLevelChest, "Level chest", LevelChestRewards(), Color::Hex(0xC98A3A),
        [analytics](LevelChestWindowController& w) { w.analytics = analytics; });
}

Template StarChestWindowTemplate() {
    return ChestWindow<StarChestWindowController>(MetaWindowDescriptions::kStarChest, "Star chest",
                                                  StarChestRewards(), Color::Hex(0xE0B83C), nullptr);
}

Template QuestChestWindowTemplate() {
    return ChestWindow<QuestChestWindowController>(MetaWindowDescriptions::kQuestChest, "Quest chest",
                                                   QuestChestRewards(), Color::Hex(0x6FA8DC), nullptr);
}

// ---------------------------------------------------------------- daily reward

Template DailyRewardWindowTemplate() {
    return {MetaWindowDescriptions::kDailyReward, [](GameObject* parent) -> GameObject& {
                auto& w = WindowRoot<DailyRewardPU>(parent, "DailyRewardWindow");
                Frame f = BuildFrame(&w.gameObject(), "Daily", {500, 700}, "Daily reward");
                PopIn(*f.fader);
                GameObject& p = f.panel->gameObject();
                const auto& days = DailyRewardLines::AuthoredDays();
                for (std::size_t i = 0; i < days.size(); ++i) {
                    // Three cards to a row. If exactly one is left for the final row, it is
                    // centred and widened to 440, the width of three cards of 140 with two gaps of
                    // 10. With seven days, index 6 gets row 2, x 0 and y 170 - 300 = -130. Three
                    // rows are the limit: a fourth would lie at -280, over the Claim button.
                    const int col = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
                    const bool last = i + 1 == days.size() && days.size() % 3 == 1;
                    const Vector2 at{last ? 0.0f : -150.0f + 150.0f * static_cast<float>(col),
                                     170.0f - 150.0f * static_cast<float>(row)};
                    const Vector2 size{last ? 440.0f : 140.0f, 136.0f};
                    UIImage* card = Card(p, "Day" + std::to_string(i + 1), at, size);
                    GameObject& c = card->gameObject();
                    auto* line = c.AddComponent<DailyRewardLine>();
                    AddText(c, "Title", days[i].title, 22.0f, {0, 41}, {size.x - 16, 30}, true, kSoft);
                    // One part of the reward a line, shrunk where a part is long for its card.
                    UIText* rewardText = AddText(c, "Reward", days[i].reward.Describe("\n"), 17.0f, {0, -8},
                                                 {size.x - 20, 74}, false, kGold);
                    rewardText->minFontSize = 12.0f;
                    UIImage* today = AddImage(c, "Today", "", {0, -52}, {size.x - 20, 8}, kGold);
                    today->raycastTarget = false;
                    line->currentDayImage = &today->gameObject();
                    // The bar and the tick below both start hidden, so a day that gets no event
                    // looks neither current nor received.
                    today->gameObject().SetActive(false);
                    UIText* done = AddText(c, "Received", "\u2713", 44.0f, {size.x * 0.5f - 24, 44}, {40, 44},
                                           true, Color::Hex(0x8BE05A));
                    line->rewardReceivedImage = &done->gameObject();
                    done->gameObject().SetActive(false);
                    // The card's colour tells the state of the day. A day that raises neither
                    // event keeps the default tint from Card.
                    Ref<UIImage> cardRef(card);
                    line->StartOldRewardDayEvent.Add([cardRef] {
                        if (UIImage* im = cardRef.Get()) im->color = Color{0.12f, 0.15f, 0.32f, 0.85f};
                    });
                    line->StartCurrentRewardDayEvent.Add([cardRef] {
                        if (UIImage* im = cardRef.Get()) im->color = Color{0.30f, 0.42f, 0.92f, 1.0f};
                    });
                    // Copied because the handler runs after this loop has ended, when the local
                    // reference to the days is gone.
                    const MetaReward reward = days[i].reward;
                    line->ApplyRewardEvent.Add([reward] { GrantReward(reward); });
                    // Added in day order, so an index in dailyRewardLines is the index of the
                    // authored day.
                    w.dailyRewardLines.push_back(line);
                }
                w.statusText = AddText(p, "Status", "", 22.0f, {0, -228}, {440, 32}, false, kSoft);
                Button* claim = AddButton(p, "ClaimButton", "Claim", "button", {0, -290}, {220, 76});
                // Relies on AddButton naming its text child "Label". The result is used without a
                // null test, so a new name there must be carried over here.
                w.claimLabel = claim->gameObject().FindChild("Label")->GetComponent<UIText>();
                // This window gets no close button, so both Enter and Escape lead to Apply_Click
                // and leave through the same path as a tap.
                MarkShortcut(claim, Key::Enter);
                MarkShortcut(claim, Key::Escape);
                OnClick(claim, &w, &DailyRewardPU::Apply_Click);
                return w.gameObject();
            }};
}

// ---------------------------------------------------------------- leaderboard

namespace {

// Builds one row of the score list. Unlike the windows it needs a parent, because both the runtime
// and the row's place come from it.
Template ScoreRowTemplate() {
    return {
        "RowUI", [](GameObject* parent) -> GameObject& {
            Runtime& rt = parent->GetRuntime();
            // Same count as for the quest rows, without a gap: row 0 has its centre at -26, row 1
            // at -78. The card is 4 units lower than the row, which leaves a thin line between
            // neighbours.
            int index = 0;
            for (const auto& c : parent->Children()) index += c->IsAlive() && !c->IsDestroying();
            RectTransform& row = CreateUIElement(rt, "Row", *parent, {440, kScoreRowHeight});
            row.Anchor({0.5f, 1.0f}, {440, kScoreRowHeight},
                       {0, -kScoreRowHeight * (0.5f + static_cast<float>(index))});
            GameObject& r = row.gameObject();
            Card(r, "Back", {0, 0}, {436, kScoreRowHeight - 4}, Color{0.95f, 0.96f, 1.0f, 0.95f});
            auto* ui = r.AddComponent<RowUI>();
            ui->rank = AddText(r, "Rank", "", 22.0f, {-185, 0}, {50, 40}, true, ScoreUI::kOpponentColor);
            ui->name = AddText(r, "Name", "", 22.0f, {-40, 0}, {200, 40}, true, ScoreUI::kOpponentColor);
            ui->score = AddText(r, "Score", "", 22.0f, {110, 0}, {110, 40}, false, ScoreUI::kOpponentColor);
            for (auto* t : {ui->rank.Get(), ui->name.Get(), ui->score.Get()}) t->shadow = false;
            // A long name (the player's own, from the login) shrinks, then ends in an ellipsis.
            ui->name->wrap = false;
            ui->name->minFontSize = 15.0f;
            RectTransform& boxRect = CreateUIElement(rt, "NormalBox", r, {40, 40}, {190, 0});
            UIImage* box = boxRect.gameObject().AddComponent<UIImage>();
            boxRect.gameObject().AddComponent<Button>();
            auto* prize = boxRect.gameObject().AddComponent<CkeckPrize>();
            prize->NormalBox = box;
            // The square at the row's right end is the button, and its tap goes to the CkeckPrize
            // on the same object. The rest of the row has no click handler.
            OnClick(boxRect.gameObject().GetComponent<Button>(), prize, &CkeckPrize::OpenPanel);
            return r;
        }};
}

// A prize detail panel over the list; a tap anywhere hides it.
GameObject& PrizePanel(GameObject& panel, int place, const std::string& text) {
    Runtime& rt = panel.GetRuntime();
    RectTransform& r = CreateUIElement(rt, "Panel" + std::to_string(place), panel, {420, 200}, {0, 0});
    UIImage* back = r.gameObject().AddComponent<UIImage>();
    back->sprite = LookupSprite("panel");
    back->color = Color{0.10f, 0.12f, 0.34f, 0.97f};
    // Inside the frame the stretched panel picture shows, a little in from its edge.
    AddText(r.gameObject(), "Text", text, 24.0f, {0, 0}, {350, 150}, true, kGold);
    Button* hide = r.gameObject().AddComponent<Button>();
    // Hiding keeps the object, so the pointer that the board stores stays usable for the next tap
    // on a prize.
    Ref<GameObject> self(&r.gameObject());
    hide->onClick.Add([self] {
        if (GameObject* g = self.Get()) g->SetActive(false);
    });
    r.gameObject().SetActive(false);
    return r.gameObject();
}

}  // namespace

// The shared pointer keeps the score list alive for as long as the template or a window made from
// it exists, even if the map's own MapMetaGame is gone.
Template LeaderboardWindowTemplate(std::shared_ptr<ScoreManager> scores) {
    return {
        MetaWindowDescriptions::kLeaderboard, [scores](GameObject* parent) -> GameObject& {
            // The base controller is enough here, since ScoreUI does the work of the list. The
            // description is written onto the controller by hand.
            auto& w = WindowRoot<PopUpsController>(parent, "LeaderboardWindow");
            w.description = MetaWindowDescriptions::kLeaderboard;
            Frame f = BuildFrame(&w.gameObject(), "Leaderboard", {500, 800}, "Leaderboard");
            PopIn(*f.fader);
            GameObject& p = f.panel->gameObject();
            Runtime& rt = p.GetRuntime();
            RectTransform& view = CreateUIElement(rt, "Scores", p, {450, 640}, {0, -40});
            // Clips the rows to the 640 units of the view, about twelve rows of 52.
            view.gameObject().AddComponent<RectMask>();
            // An invisible face, so the wheel and a drag between the rows reach the list.
            view.gameObject().AddComponent<UIImage>()->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
            auto* scroll = view.gameObject().AddComponent<ScrollRect>();
            scroll->movementType = MovementType::Clamped;
            scroll->scrollSensitivity = 80.0f;
            view.gameObject().AddComponent<KeyScroll>()->scroll = scroll;
            RectTransform& content = CreateUIElement(rt, "Rows", view.gameObject());
            // The content is sized for 99 rows, 99 * 52 = 5148 units. Anchor and pivot are both at
            // the top centre, so at offset 0 the first row touches the view's upper edge.
            content.Anchor({0.5f, 1.0f}, {440, kScoreRowHeight * 99.0f}, {0, 0});
            content.pivot = {0.5f, 1.0f};
            scroll->content = &content;
            scroll->viewport = &view;

            // The board gets the row template, the parent for the rows and the scores, and makes
            // the rows itself. The parent must be the scrolled content, or the rows would not move
            // with it.
            auto* board = view.gameObject().AddComponent<ScoreUI>();
            board->rowUI = ScoreRowTemplate();
            board->rowsParent = &content.gameObject();
            board->scoreManager = scores;
            board->scroll = scroll;
            board->FirstPrize = LookupSprite("map_star_full");
            board->SecondPrize = LookupSprite("coin_icon");
            board->ThirdPrize = LookupSprite("life_heart");
            board->DefaultPrize = LookupSprite("map_star_empty");
            // The prize panels hang on the window's panel and not in the view, so the mask does
            // not cut them and scrolling does not move them. Their texts only describe the prizes
            // and have to match both the amounts paid and the map's result panels.
            board->Panel1 =
                &PrizePanel(p, 1, "1st place: 1000 coins, 24h unlimited lives, 5 of each booster");
            board->Panel2 = &PrizePanel(p, 2, "2nd place: 500 coins, 3h unlimited lives, 2 of each booster");
            board->Panel3 = &PrizePanel(p, 3, "3rd place: 300 coins, 2h unlimited lives, 1 of each booster");
            board->Panel4 = &PrizePanel(p, 4, "Places 4 to 10: 100 coins, a life, a Line and a Rainbow");
            CloseButton(p, w, {210, 360});
            return w.gameObject();
        }};
}

}  // namespace qv
