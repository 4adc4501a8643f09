/*
 * Builds the leaderboard rows and remembers which one is the player's. Awake reads the last level;
 * Start uses it to get the player's score, refills the shared score list and walks the ranked
 * entries. For each entry PrepareRow leaves the box sprite, its visibility and the name colour in
 * member fields, and CreateRow copies them into a new row, so the two must run in that order.
 * Last, the scroll view is centred on the player's row.
 */
#include "presentation/meta/score_ui.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "progression/leaderboard/leaderboard.h"
#include "progression/leaderboard/score_manager.h"
#include "progression/profile/match_player.h"

namespace qv {

const Color ScoreUI::kOpponentColor{60.0f / 255.0f, 88.0f / 255.0f, 103.0f / 255.0f, 1.0f};
const Color ScoreUI::kPlayerColor{1.0f, 0.0f, 0.0f, 1.0f};

namespace {
constexpr int kPrizeRanks = 10;
}  // namespace

// The sprite in the box tells which prize it is: it is compared with the first, second and third
// prize in turn, and the first match picks the panel. A missing box, an empty sprite or another
// sprite ends at Panel4.
void CkeckPrize::OpenPanel() {
    const SpritePtr shown = NormalBox ? NormalBox->sprite : nullptr;
    Ref<GameObject> panel = Panel4;
    if (shown && shown == FirstPrize)
        panel = Panel1;
    else if (shown && shown == SecondPrize)
        panel = Panel2;
    else if (shown && shown == ThirdPrize)
        panel = Panel3;
    if (GameObject* p = panel.Get()) p->SetActive(true);
}

int ScoreUI::GetLevelStars(int level) {
    // The number comes first in the key: level 12 reads "12qvbubbles_levelstars". A level with no
    // entry has 0 stars.
    return PlayerPrefs::GetInt(std::to_string(level) + savePrefix + "levelstars", 0);
}

std::string ScoreUI::ScoreText(float score) {
    // The limit keeps the value well inside long long, since casting a NaN, an infinity or a too
    // large float to an integer is undefined. 1500.0 gives "1500".
    if (std::isfinite(score) && score == std::trunc(score) && std::fabs(score) < 1e15f)
        return std::to_string(static_cast<long long>(score));
    char buf[32];
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, score);
    return ec == std::errc{} ? std::string(buf, end) : "0";
#else
    // A C++ library without floating-point to_chars (the browser build's): the fewest digits
    // that read back as the same number.
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        // 0.5 reads back with one digit, while 12.25 passes through "1e+01", "12" and "12.2"
        // before four digits restore it. Nine digits are enough for any finite float, so the last
        // round gives a right text at the latest.
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(score));
        if (std::strtof(buf, nullptr) == score) break;
    }
    return buf;
#endif
}

void ScoreUI::Awake() {
    LastLevel = Leaderboard::LastLevel();
}

void ScoreUI::Start() {
    Imena = Leaderboard::OpponentNames();
    const long long p = Leaderboard::PlayerScore(LastLevel, PrviVrednost);
    // The score is held in 64 bits but the field is an int, so a larger value is cut to the int
    // maximum instead of wrapping.
    PrviVrednost = static_cast<int>(std::min<long long>(p, std::numeric_limits<int>::max()));
    // A new list every time the panel starts; the timed reward reads the same one.
    if (!scoreManager) scoreManager = std::make_shared<ScoreManager>();
    *scoreManager = ScoreManager{};
    // The list object is refilled in place, not replaced, so other holders of the shared pointer
    // see the new entries.
    Leaderboard::Fill(*scoreManager, PrviVrednost, GetRuntime().Rng());

    const std::vector<Score> ranked = scoreManager->GetHighScores();
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const int rank = static_cast<int>(i) + 1;
        PrepareRow(rank, ranked[i].name);
        CreateRow(rank, ranked[i].name, ranked[i].score);
    }
    ShowPlayerRow();
}

void ScoreUI::ShowPlayerRow() {
    ScrollRect* view = scroll.Get();
    RowUI* row = playerRow_.Get();
    if (!view || !row) return;
    if (auto* rect = row->gameObject().GetComponent<RectTransform>()) view->CenterOn(*rect);
}

void ScoreUI::PrepareRow(int rank, const std::string& entryName) {
    if (rank == 1)
        NormalBox = FirstPrize;
    else if (rank == 2)
        NormalBox = SecondPrize;
    else if (rank == 3)
        NormalBox = ThirdPrize;
    else if (rank <= kPrizeRanks)
        NormalBox = DefaultPrize;
    // From rank 11 on, NormalBox still holds the sprite set for rank 10; only this flag hides the
    // box. Ranks 4 to 10 share DefaultPrize.
    normalBoxActive = rank <= kPrizeRanks;
    TextColor = entryName == Leaderboard::kPlayerName ? kPlayerColor : kOpponentColor;
}

void ScoreUI::CreateRow(int rank, const std::string& entryName, float entryScore) {
    GameObject* go = rowUI.Instantiate(rowsParent ? rowsParent.Get() : &gameObject());
    if (!go) return;
    // The prize box is optional: a row without one still gets its texts below. A row without RowUI
    // stays unfilled and is not listed in rows_.
    if (auto* prize = go->GetComponentInChildren<CkeckPrize>(true)) {
        prize->FirstPrize = FirstPrize;
        prize->SecondPrize = SecondPrize;
        prize->ThirdPrize = ThirdPrize;
        prize->DefaultPrize = DefaultPrize;
        prize->Panel1 = Panel1;
        prize->Panel2 = Panel2;
        prize->Panel3 = Panel3;
        prize->Panel4 = Panel4;
        if (UIImage* box = prize->NormalBox.Get()) {
            box->sprite = NormalBox;
            box->gameObject().SetActive(normalBoxActive);
        }
    }
    auto* row = go->GetComponentInChildren<RowUI>(true);
    if (!row) return;
    if (UIText* t = row->name.Get()) t->color = TextColor;
    if (UIText* t = row->rank.Get()) t->text = std::to_string(rank);
    if (UIText* t = row->name.Get()) t->text = entryName;
    if (UIText* t = row->score.Get()) t->text = ScoreText(entryScore);
    rows_.push_back(row);
    if (entryName == Leaderboard::kPlayerName) playerRow_ = row;
}

void ScoreUI::OpenPanel() {
    if (NormalBox && NormalBox == FirstPrize)
        if (GameObject* p = Panel1.Get()) p->SetActive(true);
}

void ScoreUI::OpenPanel2() {
    if (NormalBox && NormalBox == SecondPrize)
        if (GameObject* p = Panel2.Get()) p->SetActive(true);
}

}  // namespace qv
