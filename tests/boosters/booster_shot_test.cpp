// Boosters in the real launcher on a small level: loading and cancelling the ball, spending, and
// one headless shot of every ball behaviour collecting its area.

#include "boosters_fixture.h"
#include "levelplay/grid/grid_cell.h"
#include "platform/sprite_renderer.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/character/game_character.h"

namespace qv::boosters_test {
namespace {

// Adds a record of spent boosters to a ready play field. Each id in applied is one
// ApplyBoosterEvent, so the list tells a shot that cost a booster from one that did not.
class BoosterShotTest : public BoostersFixture {
protected:
    void SetUp() override {
        // The base comes first: the play field and the event subscription both build on what it
        // sets up.
        BoostersFixture::SetUp();
        BuildPlayField();
        GameEvents::Current().ApplyBoosterEvent.Add([this](int id) { applied.push_back(id); });
    }
    std::vector<int> applied;
};

TEST_F(BoosterShotTest, ASecondPressGivesTheOrdinaryBubbleBack) {
    // Kept so that the test can show the very same bubble coming back, not a new one of the same
    // colour.
    ShootBubble* ordinary = launcher->shootBubble();
    Booster::Find(kLineId)->SetCount(1);
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    EXPECT_NE(dynamic_cast<BoosterFuncLineburst*>(BallBehaviour(launcher->shootBubble())), nullptr);
    // Loading a booster puts the ordinary bubble aside as an inactive object; the launcher holds
    // on to it so that a cancel can restore it.
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);
    EXPECT_FALSE(ordinary->gameObject().ActiveSelf());

    EXPECT_FALSE(ActivateBoosterById(kLineId));
    EXPECT_EQ(launcher->shootBubble(), ordinary);
    EXPECT_TRUE(ordinary->gameObject().ActiveSelf());
    EXPECT_EQ(launcher->hiddenShootBubble(), nullptr);
    EXPECT_EQ(Booster::Find(kLineId)->Count(), 1) << "cancelling spends nothing";
}

TEST_F(BoosterShotTest, SwitchingBoostersReplacesTheBallAndKeepsTheOrdinaryBubbleHidden) {
    ShootBubble* ordinary = launcher->shootBubble();
    Booster::Find(kLineId)->SetCount(1);
    Booster::Find(kFireballId)->SetCount(1);
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    // A Ref turns false once its object is destroyed, which a raw pointer could not show after the
    // switch.
    Ref<ShootBubble> lineBall(launcher->shootBubble());
    ASSERT_TRUE(ActivateBoosterById(kFireballId));
    EXPECT_FALSE(lineBall) << "the first ball is gone";
    EXPECT_NE(dynamic_cast<BoosterFuncFireball*>(BallBehaviour(launcher->shootBubble())), nullptr);
    // The second ball must not be put over the first as a further layer: what is set aside is
    // still the ordinary bubble, not the Line ball.
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);
    EXPECT_FALSE(Booster::Find(kLineId)->IsActive());
}

TEST_F(BoosterShotTest, TappingALauncherBallCancelsTheBoosterAndSwaps) {
    ShootBubble* ordinary = launcher->shootBubble();
    ShootBubble* next = launcher->shootBubbleNext();
    Booster::Find(kLineId)->SetCount(1);
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    // The booster is cancelled and the restored bubble takes part in the swap, so it ends up
    // second in the queue where the booster ball might otherwise have gone.
    launcher->ShootBubbleClickEventHandler();
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    EXPECT_EQ(launcher->shootBubble(), next);
    EXPECT_EQ(launcher->shootBubbleNext(), ordinary);
}

TEST_F(BoosterShotTest, OneBoosterPerBoosterShotAndNoneForOrdinaryOrCharacterShots) {
    Booster* line = Booster::Find(kLineId);
    line->SetCount(2);
    ShootUp();
    EXPECT_TRUE(applied.empty()) << "ordinary shot";

    // Read again here because the ordinary shot above moved the queue on.
    ShootBubble* ordinary = launcher->shootBubble();
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    ShootUp();
    EXPECT_EQ(line->Count(), 1);
    EXPECT_EQ(applied, std::vector<int>{kLineId});
    EXPECT_EQ(launcher->shootBubble(), ordinary) << "a booster shot does not advance the queue";

    GameObject& hand = rt.CreateObject("hand");
    // A character's ball reaches the launcher without a Booster being active, so there is nothing
    // for its shot to spend, although it uses a booster behaviour.
    launcher->CharacterBallActivateEventHandler(
        {BoosterBall::MakeTemplate("BlastBallFunc", "character_ball", 4), &hand, 0.0f, 0.1f,
         EaseAnim::EaseLinear});
    // The ball is not in the launcher as soon as the handler returns, so frames are run until it
    // is, and a little longer before the shot.
    ASSERT_TRUE(RunUntil([&] { return BallBehaviour(launcher->shootBubble()) != nullptr; }));
    RunSeconds(0.3f);
    ShootUp();
    EXPECT_EQ(line->Count(), 1);
    EXPECT_EQ(applied.size(), 1u) << "character shot";
}

TEST_F(BoosterShotTest, LeavingTheSceneWithABoosterLoadedDoesNotSpendItLater) {
    Booster* line = Booster::Find(kLineId);
    line->SetCount(1);
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    // Destroying the launcher has to cancel the active booster and drop its event handlers. If the
    // booster stayed active, the ApplyToGridBS below would spend it, with 1 going to 0.
    rt.DestroyImmediate(&launcher->gameObject());
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    Booster::ApplyToGridBS();
    EXPECT_EQ(line->Count(), 1);
    EXPECT_TRUE(line->ActivateEvent.Empty()) << "the scene's launcher no longer listens";
}

TEST_F(BoosterShotTest, TheEyeShowsTheHiddenBubbleAndMatchesItsColour) {
    ShootBubble* ordinary = launcher->shootBubble();
    const int ordinaryOrder = ordinary->SRenderer()->sortingOrder;
    // The handler is called directly, so no Booster is active and no count is needed to load the
    // ball.
    launcher->BoosterActivateEventHandler(BoosterBall::MakeTemplate("BoosterFuncEye", "booster_eye", 4));
    ShootBubble* ball = launcher->shootBubble();
    // Read before the first frame, because the eye raises its own order by one during that frame;
    // read later, the comparison at the end would be off by one.
    const int ballOrder = ball->SRenderer()->sortingOrder;
    rt.Step(kFrame);
    auto* eye = dynamic_cast<BoosterFuncEye*>(BallBehaviour(ball));
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(eye->mainID, ordinary->ID());
    GameObject* child = nullptr;
    // The child is found by name among the ball's children. It takes the ordinary bubble's sorting
    // order, while the ball itself moves one above its own.
    for (const auto& c : ball->gameObject().Children())
        if (c->Name() == BoosterFuncEye::kEyeChildName) child = c.get();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetComponent<SpriteRenderer>()->sortingOrder, ordinaryOrder);
    EXPECT_EQ(ball->SRenderer()->sortingOrder, ballOrder + 1) << "the eye is drawn over the bubble";
}

// The eye ball stands in for the ordinary bubble, so its shot is that bubble's shot: the board
// gains one bubble of its colour and the launcher moves on as after an ordinary shot, instead of
// also handing the same bubble back.
TEST_F(BoosterShotTest, TheEyeShotCostsTheBubbleItStandsFor) {
    constexpr int kEyeId = 300006;
    Booster* eye = Booster::Find(kEyeId);
    ASSERT_NE(eye, nullptr);
    // Ties the id to its behaviour, so a reordered catalog stops the test here instead of letting
    // it shoot some other ball.
    ASSERT_EQ(eye->Kind().ballTemplate, "BoosterFuncEye");
    eye->SetCount(1);
    // The bottom row is cleared under the launcher, so the shot sticks in the row above it.
    for (int c = 0; c < 7; ++c) Cell(4, c)->DestroyGridObjects();
    target = Pos(Cell(3, 2));
    // Taken before the booster is loaded, since shootBubble then returns the eye ball.
    const int colour = launcher->shootBubble()->ID();
    ShootBubble* next = launcher->shootBubbleNext();
    const int before = static_cast<int>(grid->GetNotEmptyCells().size());

    ASSERT_TRUE(ActivateBoosterById(kEyeId));
    rt.Step(kFrame);
    Aim(target + Vector2{0, -1});
    GridCell* landing = launcher->freeTargetGridCell();
    ASSERT_NE(landing, nullptr);
    // An area of two or more would be collected and the board would shrink; below two the ball
    // stays as a bubble, which is the case meant here.
    ASSERT_LT(launcher->ShootAreaLength(), 2) << "this shot is meant to stick";
    ShootUp();

    EXPECT_EQ(eye->Count(), 0);
    EXPECT_EQ(static_cast<int>(grid->GetNotEmptyCells().size()), before + 1) << "one bubble on the board";
    ASSERT_NE(landing->Mainobject(), nullptr);
    EXPECT_EQ(landing->Mainobject()->ID(), colour);
    EXPECT_EQ(launcher->shootBubble(), next) << "the queue moved on: the eye's bubble was spent";
    // Nothing is set aside any more: the hidden bubble was used up by this shot and must not come
    // back as a second one.
    EXPECT_EQ(launcher->hiddenShootBubble(), nullptr);
    ASSERT_NE(launcher->shootBubbleNext(), nullptr);
    EXPECT_NE(launcher->shootBubbleNext(), next);
}

// A ball landing next to a blocker: the launcher collects the blocker and the landing cell only,
// except the Armageddon ball, which takes everything in view.
class BlockerShot : public BoostersFixture, public ::testing::WithParamInterface<const char*> {};

// Shoots one ball per behaviour at a grid of 13 bubbles, seven in row 2 and six in row 3, with the
// blocker at (3, 2).
TEST_P(BlockerShot, TakesOnlyTheBlocker) {
    const std::string behaviour = GetParam();
    Build(10, 7, {". . .", ". .", "r g b r g b r", "g b x r g b"});
    BoosterFunc::gridOverride() = grid.get();
    // The launcher stands straight under the blocker, and the grid is built here instead of by
    // BuildPlayField because the blocker's place matters.
    MakeLauncher({Pos(Cell(3, 2)).x, -4}, grid.get());
    StartLauncher();
    launcher->BoosterActivateEventHandler(BoosterBall::MakeTemplate(behaviour, "booster_blast", 4));
    rt.Step(kFrame);
    Aim(Pos(Cell(3, 2)));
    // A hit low on the right of (3, 1) lands in (4, 2), under the blocker.
    launcher->SetShootTargets(Cell(3, 1), Pos(Cell(3, 1)) + Vector2{0.05f, -0.05f}, launcher->shootBubble());
    // Both are checked before the shot, since the counts below mean something only if the ball
    // lands beside the blocker.
    ASSERT_EQ(launcher->freeTargetGridCell(), Cell(4, 2));
    ASSERT_EQ(launcher->matchBlocker(), Cell(3, 2));
    launcher->HideShootLine();
    bool landed = false, collected = false;
    // Landing and collecting are two calls with a continuation each, and the collecting starts
    // after the landing has been reported, as the area's cells are settled by then.
    launcher->Shoot([&] { landed = true; });
    ASSERT_TRUE(RunUntil([&] { return landed; }));
    launcher->ShootCollect([&] { collected = true; });
    ASSERT_TRUE(RunUntil([&] { return collected; }));

    EXPECT_TRUE(Cell(3, 2)->IsEmpty()) << "the blocker goes";
    EXPECT_TRUE(Cell(4, 2)->IsEmpty()) << "the ball is not placed";
    // 13 - 1 leaves 12 when the blocker goes alone; Armageddon leaves none.
    const int left = static_cast<int>(grid->GetNotEmptyCells().size());
    EXPECT_EQ(left, behaviour == "BoosterFuncArmageddon" ? 0 : 12);
    // Paid for what went: the blocker alone (10 + 15 at no combo), not the empty landing cell too.
    if (behaviour != "BoosterFuncArmageddon") {
        EXPECT_EQ(scoreAdded, 25);
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, BlockerShot,
                         ::testing::Values("BoosterFuncArmageddon", "BoosterFuncFireball",
                                           "BoosterFuncLineburst", "BoosterFuncMulticolor", "BlastBallFunc",
                                           "RainbowBallFunc", "StraightBlastBallFunc", "HeavyBallFunc",
                                           "ThrowingBallFunc"));

// A booster collects the area it showed, one cell too; where its area holds nothing it collects
// nothing and goes back unspent.
struct SmallAreaCase {
    // Names the case in failure output and, with other characters turned into underscores, in the
    // test's own name.
    const char* what;
    int booster;
    std::vector<std::string> picture;
    int row, col;  // the launcher stands under this cell and shoots straight up
    // Expected twice: as the length of the area shown before the shot and as the number of bubbles
    // missing after it.
    int collected;
    int score;
    // One booster is owned, so 0 means that the shot cost it and 1 that it went back unspent.
    int countAfter;  // of the one owned
};
// GoogleTest finds this overload by the argument's type and prints the short text instead of the
// raw bytes of the struct.
void PrintTo(const SmallAreaCase& c, std::ostream* os) {
    *os << c.what;
}

class SmallBoosterArea : public BoostersFixture, public ::testing::WithParamInterface<SmallAreaCase> {};

// Compares the area shown while aiming with what the shot really takes, and then checks the price:
// a booster that took something is spent, one that took nothing is not.
TEST_P(SmallBoosterArea, CollectsWhatItShowedAndCostsOnlyWhenItDoes) {
    const SmallAreaCase& c = GetParam();
    Build(10, 7, c.picture);
    BoosterFunc::gridOverride() = grid.get();
    target = Pos(Cell(c.row, c.col));
    MakeLauncher({target.x, -4}, grid.get());
    BoostersSetupConfig config = NoCharacters();
    config.catalog = catalog.get();
    // The boosters are created from the catalog and connected to the launcher here, before it
    // starts; Booster::Find below depends on it.
    installed = InstallBoostersAndCharacter(rt, launcher, config);
    StartLauncher();
    // Read before the booster is loaded, because from then on the launcher's ball is the
    // booster's.
    ShootBubble* ordinary = launcher->shootBubble();
    Booster* b = Booster::Find(c.booster);
    b->SetCount(1);
    const int before = static_cast<int>(grid->GetNotEmptyCells().size());

    ASSERT_TRUE(ActivateBoosterById(c.booster));
    rt.Step(kFrame);
    Aim(target + Vector2{0, -1});
    // This holds even for the case with an empty area: the shot may be fired, it just collects
    // nothing.
    ASSERT_TRUE(launcher->CanShoot());
    EXPECT_EQ(launcher->ShootAreaLength(), c.collected) << "the highlighted area";
    ShootUp();

    EXPECT_EQ(before - static_cast<int>(grid->GetNotEmptyCells().size()), c.collected);
    EXPECT_EQ(scoreAdded, c.score);
    EXPECT_EQ(b->Count(), c.countAfter);
    EXPECT_EQ(launcher->shootBubble(), ordinary) << "the ordinary bubble is back either way";
}

// Row 3 holds a single bubble, at (3, 2), so a whole-row shot there takes one and leaves the seven
// above it.
const std::vector<std::string> kOneBelow = {". . .", ". .", "r g b r g b r", " . . g . . ."};
const std::vector<std::string> kCeilingRow = {". . .", ". .", "r g b r g b r"};
// The gap at (2, 3) is the cell the launcher stands under, so the column climbs into the ceiling
// row without meeting a bubble.
const std::vector<std::string> kCeilingGap = {". . .", ". .", "r g b . g b r"};

// The score of 25 is the price of one collected bubble, 10 + 15 as in the blocker test; the empty
// column pays 0 and keeps its booster.
INSTANTIATE_TEST_SUITE_P(
    Boosters, SmallBoosterArea,
    ::testing::Values(SmallAreaCase{"a row of one bubble", kLineId, kOneBelow, 3, 2, 1, 25, 0},
                      SmallAreaCase{"a column of one bubble", kFireballId, kCeilingRow, 2, 3, 1, 25, 0},
                      SmallAreaCase{"a column with nothing in it", kFireballId, kCeilingGap, 2, 3, 0, 0, 1}),
    [](const ::testing::TestParamInfo<SmallAreaCase>& info) {
        std::string name = info.param.what;
        // A generated test name may hold letters, digits and underscores, so "a row of one bubble"
        // becomes "a_row_of_one_bubble". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Every behaviour, loaded as the launcher's ball, shot up into the field.
class EveryBehaviourShot : public BoostersFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BoostersFixture::SetUp();
        BuildPlayField();
    }
};

// Takes the area from the launcher while aiming, fires, and expects those cells to be empty
// afterwards, whatever shape the behaviour gives them.
TEST_P(EveryBehaviourShot, CollectsTheAreaItShowed) {
    const std::string behaviour = GetParam();
    // Read while the ordinary bubble is still the launcher's ball; the eye case at the end
    // compares against it.
    const int hiddenColour = launcher->shootBubble()->ID();
    launcher->BoosterActivateEventHandler(BoosterBall::MakeTemplate(behaviour, "booster_blast", 4));
    ASSERT_NE(BallBehaviour(launcher->shootBubble()), nullptr);
    // Lets the test see after the shot that the ball object was destroyed, without touching freed
    // memory.
    Ref<ShootBubble> ball(launcher->shootBubble());
    rt.Step(kFrame);

    Aim(target + Vector2{0, -1});
    ASSERT_TRUE(launcher->CanShoot());
    ASSERT_NE(launcher->shootGridCellsArea(), nullptr);
    // A copy, so the checks after the shot do not depend on what the launcher does with its own
    // area in the meantime.
    const std::vector<GridCell*> area = launcher->shootGridCellsArea()->cells;
    GridCell* landing = launcher->freeTargetGridCell();
    const int before = static_cast<int>(grid->GetNotEmptyCells().size());
    ShootUp();
    EXPECT_FALSE(ball) << "the ball goes after landing";

    // The eye needs a group of two or more to collect. Below that its ball stays on the board as a
    // bubble, so the checks on a collected area do not apply and the test ends here.
    if (behaviour == "BoosterFuncEye" && area.size() < 2) {
        // Nothing matched: the eye leaves a bubble of the colour it stood for.
        ASSERT_NE(landing->Mainobject(), nullptr);
        EXPECT_EQ(landing->Mainobject()->ID(), hiddenColour);
        return;
    }
    ASSERT_GE(area.size(), 2u);
    for (GridCell* c : area) EXPECT_TRUE(c->IsEmpty()) << c->ToString();
    // Less is allowed as well as equal, because the board may lose more than the area, such as
    // bubbles left hanging from it.
    EXPECT_LE(static_cast<int>(grid->GetNotEmptyCells().size()), before - static_cast<int>(area.size()));
    EXPECT_GT(scoreAdded, 0);
    if (behaviour == "BoosterFuncLineburst") {
        EXPECT_EQ(area.size(), 7u) << "the whole bottom row";
        for (GridCell* c : area) EXPECT_EQ(c->RowInd, 4);
    }
    if (behaviour == "BoosterFuncFireball") {
        // A column keeps one index all the way up, here the index 3 it started from.
        for (GridCell* c : area) EXPECT_EQ(c->ColumnInd, 3);
    }
    if (behaviour == "BoosterFuncArmageddon") {
        EXPECT_EQ(area.size(), 20u);
    }
}

INSTANTIATE_TEST_SUITE_P(Boosters, EveryBehaviourShot,
                         ::testing::Values("BoosterFuncArmageddon", "BoosterFuncEye", "BoosterFuncFireball",
                                           "BoosterFuncLineburst", "BoosterFuncMulticolor", "BlastBallFunc",
                                           "RainbowBallFunc", "StraightBlastBallFunc", "HeavyBallFunc",
                                           "ThrowingBallFunc"));

}  // namespace
}  // namespace qv::boosters_test
