#include "tools/autoplay_player.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include "app/sim/sim_driver.h"
#include "levelplay/board/game_board.h"
#include "levelplay/grid/grid_cell.h"
#include "levelplay/grid/match_grid.h"
#include "levelplay/grid/neighbors.h"
#include "levelplay/objects/main_object.h"
#include "levelplay/objects/overlay_object.h"
#include "levelplay/result/collect_object_target.h"
#include "levelplay/result/loop_top_row_target.h"
#include "levelplay/result/raise_object_target.h"
#include "levelplay/result/win_controller.h"
#include "platform/camera.h"
#include "platform/runtime.h"
#include "platform/template.h"
#include "scenes/level_scene.h"
#include "shooting/boosters/booster.h"
#include "shooting/flight/shoot_bubble.h"
#include "shooting/launcher/aim_cone.h"
#include "shooting/launcher/bubbles_shooter.h"
#include "shooting/pathfinding/pf_raise_object.h"
#include "shooting/trajectory/multi_ray_selector.h"

namespace qv {

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;
constexpr float kUnreachable = 1.0e6f;

// What the level asks for, read once per decision.
enum class Goal { PopAll, Collect, TopRow, Raise };

// The board at decision time as plain indices: occupancy and neighbour lists.
struct BoardSnapshot {
    std::vector<GridCell*> cells;
    std::unordered_map<const GridCell*, int> index;
    std::vector<std::vector<int>> near;
    std::vector<char> occupied;
    std::vector<char> top;        // ceiling row
    std::vector<char> service;    // rows above the ceiling
    std::vector<int> colour;      // bubble id, or -1
    std::vector<char> matchable;  // matches by id
    std::vector<char> fallOnly;   // can neither burst nor break: goes only when what holds it goes
    std::vector<char> targetObj;  // carries the object a collect target wants

    int Of(const GridCell* c) const {
        auto it = index.find(c);
        return it == index.end() ? -1 : it->second;
    }
};

BoardSnapshot Snap(const MatchGrid& grid, int collectId) {
    BoardSnapshot s;
    for (const auto& row : *grid.Rows) {
        for (const auto& ref : row->cells) {
            GridCell* c = ref.Get();
            if (!c) continue;
            s.index[c] = static_cast<int>(s.cells.size());
            s.cells.push_back(c);
        }
    }
    const std::size_t n = s.cells.size();
    s.near.resize(n);
    s.occupied.resize(n);
    s.top.resize(n);
    s.service.resize(n);
    s.colour.assign(n, -1);
    s.matchable.resize(n);
    s.fallOnly.resize(n);
    s.targetObj.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        GridCell* c = s.cells[i];
        for (GridCell* m : NeighBors(c).Cells) {
            int j = s.Of(m);
            if (j >= 0) s.near[i].push_back(j);
        }
        MainObject* mo = c->Mainobject();
        s.occupied[i] = mo != nullptr;
        s.top[i] = c->IsTopObjectGridcell();
        s.service[i] = c->GRow && c->GRow->IsSeviceRow;
        if (mo) {
            s.colour[i] = mo->ID();
            s.matchable[i] = mo->IsMatchedById();
            s.fallOnly[i] = !mo->IsMatchedById() && !mo->IsDestroyable();
            OverlayObject* o = c->Overlay();
            s.targetObj[i] = collectId != 0 && (mo->ID() == collectId || (o && o->ID() == collectId));
        }
    }
    return s;
}

// Cells that no longer hang from the ceiling once `gone` is taken away and `placed` added.
int CountFalls(const BoardSnapshot& s, const std::vector<char>& present, std::vector<char>& fell) {
    const std::size_t n = s.cells.size();
    std::vector<char> held(n, 0);
    std::deque<int> q;
    for (std::size_t i = 0; i < n; ++i) {
        if (present[i] && s.top[i]) {
            held[i] = 1;
            q.push_back(static_cast<int>(i));
        }
    }
    while (!q.empty()) {
        int i = q.front();
        q.pop_front();
        for (int j : s.near[static_cast<std::size_t>(i)]) {
            if (present[static_cast<std::size_t>(j)] && !held[static_cast<std::size_t>(j)]) {
                held[static_cast<std::size_t>(j)] = 1;
                q.push_back(j);
            }
        }
    }
    int falls = 0;
    fell.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (present[i] && !held[i]) {
            fell[i] = 1;
            ++falls;
        }
    }
    return falls;
}

// Fewest bubbles the climber would still need taken away to find a way from its cell to the rows
// above the ceiling (a shortest-path search over the neighbour lists). The climber is two cells
// wide: a step onto a cell also needs a cell beside both to be free, so that one counts too. A
// bubble that can only fall counts as three, since it goes only with what holds it.
float ClimbCost(const BoardSnapshot& s, const std::vector<char>& present, int from) {
    if (from < 0) return kUnreachable;
    const std::size_t n = s.cells.size();
    std::vector<float> dist(n, kUnreachable);
    // A bucket queue: costs are small whole numbers.
    std::vector<std::vector<int>> buckets(1);
    dist[static_cast<std::size_t>(from)] = 0.0f;
    buckets[0].push_back(from);
    for (std::size_t b = 0; b < buckets.size(); ++b) {
        for (std::size_t at = 0; at < buckets[b].size(); ++at) {
            const int i = buckets[b][at];
            const float d = dist[static_cast<std::size_t>(i)];
            if (d < static_cast<float>(b)) continue;
            if (s.service[static_cast<std::size_t>(i)]) return d;
            auto cost = [&](std::size_t c) { return !present[c] ? 0.0f : s.fallOnly[c] ? 3.0f : 1.0f; };
            for (int j : s.near[static_cast<std::size_t>(i)]) {
                const auto uj = static_cast<std::size_t>(j);
                // The cheapest cell beside both, to make the way wide enough.
                float side = kUnreachable;
                for (int m : s.near[uj])
                    for (int q : s.near[static_cast<std::size_t>(i)])
                        if (m == q) side = std::min(side, cost(static_cast<std::size_t>(m)));
                if (side >= kUnreachable) continue;
                const float w = cost(uj) + side;
                if (d + w < dist[uj]) {
                    dist[uj] = d + w;
                    const auto nb = static_cast<std::size_t>(d + w);
                    if (nb >= buckets.size()) buckets.resize(nb + 1);
                    buckets[nb].push_back(j);
                }
            }
        }
    }
    return kUnreachable;
}

// The cell a shot sticks in, chosen by the side of the hit the way the launcher chooses it.
GridCell* LandingCell(GridCell* hitCell, Vector2 hitPoint) {
    if (hitCell->IsEmpty() && hitCell->IsTopObjectGridcell()) return hitCell;
    const Vector2 centre = hitCell->gameObject().Position().XY();
    return NeighBors(hitCell).GetEmpty(hitPoint.x < centre.x, hitPoint.y < centre.y);
}

struct Scorer {
    const BoardSnapshot& s;
    Goal goal;
    int climberCell;
    float climbBefore;
    std::vector<char> present;
    std::vector<char> fell;

    // How much better the board is after this shot; `cleared` counts the cells taken away and
    // `joined` the bubbles of its colour that a ball which stays would touch.
    float Value(ShootBubble& ball, GridCell* hit, GridCell* landing, const MatchGrid& grid, int& cleared,
                int& joined) {
        bool idArea = false;
        std::optional<CellsGroup> area = ball.GetShootArea(hit, landing, grid, idArea);
        present = s.occupied;
        const bool booster = ball.Booster() != nullptr;
        const bool burst = booster ? (area && area->Length() > 0)
                                   : (area && area->Length() >= 2 && !landing->MatchBlocked());
        int removed = 0, targetGain = 0, topGain = 0;
        const int li = s.Of(landing);
        if (burst) {
            for (GridCell* c : area->cells) {
                int i = s.Of(c);
                if (i < 0 || !present[static_cast<std::size_t>(i)] || c->Protected()) continue;
                present[static_cast<std::size_t>(i)] = 0;
                ++removed;
                targetGain += s.targetObj[static_cast<std::size_t>(i)];
                topGain += s.top[static_cast<std::size_t>(i)];
            }
        } else if (li >= 0 && ball.GObject()) {
            present[static_cast<std::size_t>(li)] = 1;
        }
        const int falls = CountFalls(s, present, fell);
        for (std::size_t i = 0; i < fell.size(); ++i) {
            if (fell[i]) {
                present[i] = 0;
                targetGain += s.targetObj[i];
            }
        }
        cleared = removed + falls;
        joined = 0;
        float v = static_cast<float>(removed) + 1.5f * static_cast<float>(falls);
        if (!burst && li >= 0) {
            // A bubble that stays should at least start a group of its colour.
            int same = 0;
            for (int j : s.near[static_cast<std::size_t>(li)])
                same += s.occupied[static_cast<std::size_t>(j)] &&
                        s.colour[static_cast<std::size_t>(j)] == ball.ID();
            v += 0.45f * static_cast<float>(same);
            joined = same;
            // A stray bubble on the ceiling never falls; one hanging low drops with what holds it.
            if (s.top[static_cast<std::size_t>(li)]) v -= goal == Goal::TopRow ? 4.0f : 1.0f;
            v += 0.03f * static_cast<float>(landing->RowInd);
        }
        if (MainObject* m = hit ? hit->Mainobject() : nullptr) {
            // Hits wear down breakable bubbles and set off the explosive one.
            if (m->IsDestroyable()) v += 1.5f;
            if (!m->IsMatchedById() && !m->IsDestroyable() && !m->BlockMatch()) v += 0.5f;
        }
        switch (goal) {
            case Goal::Collect:
                v += 12.0f * static_cast<float>(targetGain);
                break;
            case Goal::TopRow:
                v += 5.0f * static_cast<float>(topGain);
                break;
            case Goal::Raise: {
                const float after = ClimbCost(s, present, climberCell);
                if (after <= 0.0f) v += 1000.0f;
                if (climbBefore < kUnreachable && after < kUnreachable) v += 10.0f * (climbBefore - after);
                break;
            }
            case Goal::PopAll:
                break;
        }
        return v;
    }
};

struct Candidate {
    float angle;
    Vector2 screen;
    GridCell* landing;
    GridCell* hit;
    bool swap;
    float value;
    int cleared;
    int joined;
};

}  // namespace

SkillModel CarefulPlayer() {
    return {.name = "careful",
            .aimErrorDegrees = 0.5f,
            .aimSeconds = 1.2f,
            .swaps = SwapHabit::WhenBetter,
            .boosterMinCleared = 6};
}

SkillModel CasualPlayer() {
    return {.name = "casual",
            .aimErrorDegrees = 1.5f,
            .aimSeconds = 2.0f,
            .swaps = SwapHabit::WhenStuck,
            .boosterMinCleared = 4};
}

bool SkillByName(const std::string& name, SkillModel& out) {
    if (name == "careful") {
        out = CarefulPlayer();
    } else if (name == "casual") {
        out = CasualPlayer();
    } else if (name == "exact") {
        out = SkillModel{};
    } else {
        return false;
    }
    return true;
}

AutoPlayer::AutoPlayer(Runtime& rt, const LevelScene& scene, AutoPlayerSettings settings)
    : rt_(rt), scene_(scene), settings_(settings), hand_(settings.handSeed) {
    if (scene_.shooter) shotToken_ = scene_.shooter->ShootEvent.Add([this] { ShotHandler(); });
}

AutoPlayer::~AutoPlayer() {
    if (scene_.shooter && shotToken_) scene_.shooter->ShootEvent.Remove(shotToken_);
}

void AutoPlayer::ShotHandler() {
    ++stats_.shots;
    if (expecting_ && scene_.shooter->freeTargetGridCell() != expectedLanding_.Get()) ++stats_.offAim;
    expecting_ = false;
    readySince_ = -1.0;
    if (boosterTrying_) {
        ++stats_.boostersUsed;
        boosterTrying_ = 0;
    } else if (boosterRest_ > 0) {
        --boosterRest_;
    }
}

void AutoPlayer::Send(const Frame& f) {
    rt_.GetInput().SetPointer(f.down, f.screen);
    lastDown_ = f.down;
    lastScreen_ = f.screen;
}

// A player shoots as soon as the next bubble is in place, while earlier bubbles still fall.
bool AutoPlayer::ReadyToShoot() const {
    SimDriver probe(rt_, scene_, {});
    if (!probe.ReadyToShoot()) return false;
    return scene_.winController && scene_.winController->Result() == GameResult::None;
}

bool AutoPlayer::AimedLongEnough() {
    const float need = settings_.skill.aimSeconds;
    if (need <= 0.0f || !scene_.winController || !scene_.winController->IsTimeLevel()) return true;
    const double now = rt_.GetTime().time;
    if (readySince_ < 0.0) readySince_ = now;
    return now - readySince_ >= static_cast<double>(need) - 1e-6;
}

Vector2 AutoPlayer::HandPoint(float angle) {
    BubblesShooter* sh = scene_.shooter;
    Camera* cam = scene_.camera;
    const Vector2 from = sh->shootBubble()->gameObject().Position().XY();
    auto screenFor = [&](float a) {
        const Vector2 aimed =
            from + Vector2{std::cos(a * kDegToRad), std::sin(a * kDegToRad)} * settings_.reach;
        return cam->WorldToScreenPoint({aimed.x, aimed.y, 0.0f}).XY();
    };
    const Vector2 exact = screenFor(angle);
    const float e = settings_.skill.aimErrorDegrees;
    if (e <= 0.0f) return exact;
    const Vector2 shaky = screenFor(angle + hand_.Range(-e, e));
    // A hand that slips past the edge of the cone would cancel the shot; a player keeps inside.
    const Vector2 touch = cam->ScreenToWorldPoint({shaky.x, shaky.y, 0.0f}).XY();
    return AimCone::Contains(touch - sh->gameObject().Position().XY(), sh->leftBound, sh->rightBound,
                             sh->sqDist)
               ? shaky
               : exact;
}

bool AutoPlayer::TryBooster() {
    if (settings_.skill.boosterMinCleared <= 0 || boosterTrying_ || boosterRest_ > 0) return false;
    ShootBubble* ball = scene_.shooter->shootBubble();
    if (!ball || ball->Booster()) return false;
    for (Booster* b : Booster::All()) {
        if (!b || b->Count() <= 0) continue;
        // The booster's button in the footer: the ball in the slot becomes the booster's.
        b->BoosterActivateOrShop(Template{});
        if (!b->IsActive()) return false;
        boosterTrying_ = b->ID();
        settle_ = settings_.maxSettleFrames;
        return true;
    }
    return false;
}

void AutoPlayer::Feed() {
    if (pendingAt_ < pending_.size()) {
        Send(pending_[pendingAt_++]);
        return;
    }
    if (lastDown_) Send({false, lastScreen_});
    if (settle_ > 0) {
        --settle_;
        if (!ReadyToShoot()) return;
        settle_ = 0;
    }
    if (!ReadyToShoot() || !AimedLongEnough()) return;
    if (TryBooster()) return;
    AimChoice choice;
    if (boosterTrying_) {
        choice = Decide(false);
        if (!choice.valid || choice.cleared < settings_.skill.boosterMinCleared) {
            // Not worth it on this board yet: a second press puts the booster back.
            if (Booster* b = Booster::Find(boosterTrying_); b && b->IsActive())
                b->BoosterActivateOrShop(Template{});
            boosterTrying_ = 0;
            boosterRest_ = kBoosterPatience;
            settle_ = settings_.maxSettleFrames;
            return;
        }
    } else {
        const bool mayswap = settings_.allowSwap && !swapped_;
        switch (settings_.skill.swaps) {
            case SwapHabit::WhenBetter:
                choice = Decide(mayswap);
                break;
            case SwapHabit::WhenStuck:
                choice = Decide(false);
                if (mayswap && (!choice.valid || (choice.cleared == 0 && choice.joined == 0)))
                    choice = Decide(true);
                break;
            case SwapHabit::Never:
                choice = Decide(false);
                break;
        }
    }
    if (!choice.valid) {
        ++fruitless_;
        return;
    }
    fruitless_ = 0;
    pending_.clear();
    pendingAt_ = 0;
    if (choice.swapFirst) {
        // A tap on the ball in the slot swaps it with the next one; decide again once it settles.
        const Vector2 at =
            scene_.camera->WorldToScreenPoint(scene_.shooter->shootBubble()->gameObject().Position()).XY();
        pending_.push_back({true, at});
        pending_.push_back({false, at});
        swapped_ = true;
        settle_ = settings_.maxSettleFrames;
        ++stats_.swaps;
    } else {
        const Vector2 screen = HandPoint(choice.angle);
        pending_.push_back({true, screen});
        pending_.push_back({true, screen});
        pending_.push_back({false, screen});
        expectedLanding_ = choice.landing;
        expecting_ = true;
        swapped_ = false;
        const Vector2 world = scene_.camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
        BubblesShooter* sh = scene_.shooter;
        if (!AimCone::Contains(world - sh->gameObject().Position().XY(), sh->leftBound, sh->rightBound,
                               sh->sqDist))
            ++stats_.outsideCone;
    }
    Send(pending_[pendingAt_++]);
}

AimChoice AutoPlayer::Decide(bool allowSwap) {
    const auto started = std::chrono::steady_clock::now();
    AimChoice best;
    BubblesShooter* sh = scene_.shooter;
    MatchGrid* grid = scene_.board ? scene_.board->CurrentGrid() : nullptr;
    ShootBubble* ball = sh ? sh->shootBubble() : nullptr;
    Camera* cam = scene_.camera;
    if (!sh || !grid || !ball || !cam) return best;
    ShootBubble* next = allowSwap && !ball->Booster() ? sh->shootBubbleNext() : nullptr;
    if (next && (next->Booster() || next->ID() == ball->ID())) next = nullptr;

    Goal goal = Goal::PopAll;
    int collectId = 0;
    GameTarget* target = scene_.winController ? scene_.winController->CurrentGameTarget() : nullptr;
    if (auto* c = dynamic_cast<CollectObjectTarget*>(target)) {
        goal = Goal::Collect;
        collectId = c->gridObjectTarget;
    } else if (dynamic_cast<LoopTopRowTarget*>(target)) {
        goal = Goal::TopRow;
    } else if (dynamic_cast<RaiseObjectTarget*>(target)) {
        goal = Goal::Raise;
    }
    BoardSnapshot snap = Snap(*grid, collectId);
    int climber = -1;
    if (goal == Goal::Raise && scene_.board->raiseObject) {
        if (auto* creature = scene_.board->raiseObject->GetComponent<PFRaiseObject>())
            climber = snap.Of(creature->anchored.Get());
    }
    Scorer scorer{snap, goal, climber, 0.0f, {}, {}};
    scorer.climbBefore = ClimbCost(snap, snap.occupied, climber);

    MultiRaySelector<MainObject> selector(false, sh->multiRaysCount, sh->nReflections);
    const Vector2 from = ball->gameObject().Position().XY();
    const Vector2 launcher = sh->gameObject().Position().XY();
    std::vector<Candidate> all;
    ball->ActivateCollider(false);
    for (float a = settings_.minAngle; a <= settings_.maxAngle + 1e-4f; a += settings_.angleStep) {
        const Vector2 aimed =
            from + Vector2{std::cos(a * kDegToRad), std::sin(a * kDegToRad)} * settings_.reach;
        const Vector2 screen = cam->WorldToScreenPoint({aimed.x, aimed.y, 0.0f}).XY();
        // The game sees the finger through the same camera, so aim at what it will read back.
        const Vector2 touch = cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
        if (!AimCone::Contains(touch - launcher, sh->leftBound, sh->rightBound, sh->sqDist)) continue;
        GridCell* topCell = nullptr;
        MainObject* t = selector.SelectTarget(*ball, touch, sh->lastRayLength, sh->comleteShootLine,
                                              sh->ShootColliderScale(), topCell);
        GridCell* hit = t ? t->ParentCell() : topCell;
        if (!hit) continue;
        GridCell* landing = LandingCell(hit, selector.HitPoint());
        if (!landing) continue;
        int cleared = 0, joined = 0;
        float v = scorer.Value(*ball, hit, landing, *grid, cleared, joined);
        all.push_back({a, screen, landing, hit, false, v, cleared, joined});
        if (next) {
            int clearedNext = 0, joinedNext = 0;
            // A swap gives up nothing but time; prefer the bubble in hand when both are as good.
            float vn = scorer.Value(*next, hit, landing, *grid, clearedNext, joinedNext) - 0.25f;
            all.push_back({a, screen, landing, hit, true, vn, clearedNext, joinedNext});
        }
    }
    ball->ActivateCollider(true);

    // Neighbouring directions with the same outcome form a run; aim at the middle of the best,
    // longest one so a tiny difference in the finger cannot change the landing cell.
    std::size_t bestLen = 0;
    float bestValue = -std::numeric_limits<float>::infinity();
    for (int swap = 0; swap < 2; ++swap) {
        std::vector<const Candidate*> line;
        for (const Candidate& c : all)
            if (c.swap == (swap == 1)) line.push_back(&c);
        std::size_t i = 0;
        while (i < line.size()) {
            std::size_t j = i + 1;
            while (j < line.size() && line[j]->landing == line[i]->landing && line[j]->hit == line[i]->hit &&
                   std::fabs(line[j]->angle - line[j - 1]->angle) < settings_.angleStep * 1.5f)
                ++j;
            const std::size_t len = j - i;
            const float v = line[i]->value;
            if (v > bestValue + 1e-4f || (std::fabs(v - bestValue) <= 1e-4f && len > bestLen)) {
                bestValue = v;
                bestLen = len;
                const Candidate& mid = *line[i + len / 2];
                best.valid = true;
                best.swapFirst = mid.swap;
                best.angle = mid.angle;
                best.screen = mid.screen;
                best.value = mid.value;
                best.landing = mid.landing;
                best.cleared = mid.cleared;
                best.joined = mid.joined;
            }
            i = j;
        }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    ++stats_.decisions;
    stats_.totalDecisionMs += ms;
    if (ms > stats_.slowestDecisionMs) stats_.slowestDecisionMs = ms;
    return best;
}

}  // namespace qv
