// The level character: charging from falling bubbles of its colours, the gauge, the throw and its
// reset, the end of the level, and the launcher waiting for a bubble before the ball comes in.

#include "boosters_fixture.h"
#include "levelplay/board/board_services.h"
#include "shooting/boosters/booster_funcs.h"
#include "shooting/character/game_character.h"

namespace qv::boosters_test {
namespace {

// Drives the charging of a character ball in two settings. The first is a bare GameCharacter on
// hand-made objects: colour ids are pushed through the fall event, and force, gauge height,
// triggers and throws are read straight back. The second is the installed character beside the
// launcher, where the same event ends with a heavy ball in the current slot and the ordinary
// bubble set aside. The win controller below has empty methods and a fixed result, so a level ends
// only when a test raises its events. Game events and the current level are reached through static
// calls and would leak between tests if not reset.
struct FakeWin : IWinController {
    void InitStart(MissionConstruct*, GameBoard*) override {}
    void CheckResult() override {}
    GameResult Result() const override { return GameResult::None; }
    void SetAlmost(GameObject*) override {}
};

class CharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameEvents::ClearAll();
        MatchPlayer::CurrentLevel() = 2;
        GameObject& g = rt.CreateObject("character");
        empty = &rt.CreateObject("empty", &g);
        full = &rt.CreateObject("full", &g);
        mask = &rt.CreateObject("mask", &g);
        // The empty mark stays at height 0 and the full mark is at 3, the same number as FullForce
        // below, so each charging bubble lifts the mask by exactly one unit: force 2 of 3 reads as
        // 2.0.
        full->SetLocalPosition({0, 3, 0});
        character = g.AddComponent<GameCharacter>();
        character->ballMask = mask;
        character->ballEmptyPosition = empty;
        character->ballFullPosition = full;
        character->winController = &win;
        // Triggers are appended, not overwritten, so one sent twice would read
        // "ReadyBallReadyBall" and fail the comparison.
        character->SetAnimatorTrigger = [this](const std::string& t) { triggers += t; };
        ball = std::make_shared<CharacterBall>();
        ball->FullForce = 3;
        ball->forceBallIDs = {kRed};
        character->characterBall = ball;
        // The force has to be read inside the handler: it is 3 at the throw and already 0 by the
        // time the fall event returns.
        character->CharacterBallActivateEvent.Add([this](GameCharacter*, CharacterBall* b, GameObject*) {
            ++throws;
            forceAtThrow = b->Force();
        });
        // The character's fields are filled in after AddComponent, so the first frame runs only
        // once they are all set.
        rt.Step(kFrame);
    }
    void TearDown() override {
        GameEvents::ClearAll();
        MatchPlayer::CurrentLevel() = 0;
    }
    // Reports one fallen bubble by its id alone. The tests check the result without stepping a
    // frame, so the character must finish its work inside this call.
    static void Fall(int id) { GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(id); }
    float Gauge() const { return mask->Position().y; }

    Runtime rt;
    FakeWin win;
    GameCharacter* character = nullptr;
    std::shared_ptr<CharacterBall> ball;
    GameObject* empty = nullptr;
    GameObject* full = nullptr;
    GameObject* mask = nullptr;
    std::string triggers;
    int throws = 0;
    // Starts at -1, which tells "never thrown" apart from a throw at force 0.
    int forceAtThrow = -1;
};

TEST_F(CharacterTest, TheLastChargingBubbleThrowsAndResetsTheGauge) {
    Fall(kRed);
    Fall(kRed);
    EXPECT_EQ(ball->Force(), 2);
    EXPECT_FLOAT_EQ(Gauge(), 2.0f);
    // The third red reaches FullForce, so the throw, the trigger and the reset of force and gauge
    // all happen within this one event.
    Fall(kRed);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(forceAtThrow, 3) << "thrown at full charge";
    EXPECT_EQ(triggers, "ReadyBall");
    EXPECT_EQ(ball->Force(), 0);
    EXPECT_FLOAT_EQ(Gauge(), 0.0f) << "empty again in the same step";
    Fall(kRed);
    EXPECT_EQ(ball->Force(), 1) << "the next ball charges at once";
}

TEST_F(CharacterTest, OtherColoursAndFallsAfterTheLevelEndedDoNotCharge) {
    Fall(kGreen);
    Fall(kBlue);
    EXPECT_EQ(ball->Force(), 0);
    // One red is charged before the win, so the check below shows the force being frozen and not
    // cleared.
    Fall(kRed);
    win.LevelWinEvent.Invoke();
    EXPECT_TRUE(character->EndLevel());
    // If these still counted, 1 + 5 = 6 reds at a full force of 3 would give two throws and leave
    // the force at 0 instead of 1.
    for (int i = 0; i < 5; ++i) Fall(kRed);
    EXPECT_EQ(ball->Force(), 1);
    EXPECT_EQ(throws, 0);
}

TEST_F(CharacterTest, ACharacterNotYetAvailableOrSwitchedOffStaysIdle) {
    // SetUp plays level 2, so 3 is one level too early. The value is changed after the character's
    // first frame and still counts, so it must not be read just once at the start.
    character->availableLevel = 3;
    Fall(kRed);
    EXPECT_EQ(ball->Force(), 0);
    character->availableLevel = 0;
    character->Activate(false);
    Fall(kRed);
    EXPECT_EQ(ball->Force(), 0);
    // Bubbles that fell while the character was idle are not made up for: of the three reds in
    // this test only the last one counts.
    character->Activate(true);
    Fall(kRed);
    EXPECT_EQ(ball->Force(), 1);
}

TEST_F(CharacterTest, ADestroyedCharacterNoLongerListens) {
    // The fixture shares ownership of the ball, so the ball outlives the character and can show
    // that the force stays 0 and that no listener is left on its event.
    rt.DestroyImmediate(&character->gameObject());
    Fall(kRed);
    win.LevelLooseEvent.Invoke();
    EXPECT_EQ(ball->Force(), 0);
    EXPECT_TRUE(ball->ChangeForceEvent.Empty());
}

// The installed character beside the real launcher.
class CharacterInLauncherTest : public BoostersFixture {
protected:
    void SetUp() override {
        BoostersFixture::SetUp();
        // The default config is used here, not NoCharacters(), so that a character is installed.
        // It must be adjusted before BuildPlayField, which installs from it. With a full force of
        // 2, two reds make a throw.
        BoostersSetupConfig config;
        config.characters[0].FullForce = 2;
        config.characters[0].forceBallIDs = {kRed};
        BuildPlayField(config);
        ASSERT_EQ(installed.characters.size(), 1u);
        installed.characters[0]->winController = &win;
        rt.Step(kFrame);
    }
    FakeWin win;
};

TEST_F(CharacterInLauncherTest, TheBallWaitsForTheRefillThenReplacesTheCurrentBubble) {
    // A shot in flight: the current slot is empty.
    rt.DestroyImmediate(&launcher->shootBubble()->gameObject());
    // These two reds complete the charge while there is no current bubble for the ball to replace.
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    RunSeconds(0.3f);
    EXPECT_EQ(launcher->shootBubble(), nullptr) << "the ball waits";

    // The refill supplies an ordinary bubble. The hidden slot fills only when the ball comes in
    // and sets that bubble aside, so it is the sign to wait for.
    launcher->SetNextBubble(nullptr);
    ASSERT_TRUE(RunUntil([&] { return launcher->hiddenShootBubble() != nullptr; }));
    EXPECT_NE(dynamic_cast<HeavyBallFunc*>(BallBehaviour(launcher->shootBubble())), nullptr);
    ASSERT_TRUE(RunUntil([&] { return QueueAtRest(); }));

    // Shooting it spends no booster and gives the ordinary bubble back at the refill.
    ShootBubble* ordinary = launcher->hiddenShootBubble();
    int spent = 0;
    GameEvents::Current().ApplyBoosterEvent.Add([&](int) { ++spent; });
    ShootUp();
    EXPECT_EQ(spent, 0);
    EXPECT_EQ(launcher->shootBubble(), ordinary);
}

TEST_F(CharacterInLauncherTest, AThrowOverALoadedBoosterHandsTheBoosterBackUnspent) {
    Booster* line = Booster::Find(kLineId);
    line->SetCount(1);
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    // The booster is released within the fall event itself, while the ball still needs some frames
    // to arrive.
    EXPECT_EQ(Booster::ActiveBooster(), nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return dynamic_cast<HeavyBallFunc*>(BallBehaviour(launcher->shootBubble())); }));
    ASSERT_TRUE(RunUntil([&] { return QueueAtRest(); }));
    ShootUp();
    // The shot fired the character's ball, so the booster handed back earlier must still be in
    // stock.
    EXPECT_EQ(line->Count(), 1);
}

// The character's ball was earned: a booster pressed over it stands in for it, and the ball
// comes back whether the booster is put back or spent.
TEST_F(CharacterInLauncherTest, ABoosterOverTheCharacterBallGivesTheBallBack) {
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    GameEvents::Current().CollectFallDownGridObjectEvent.Invoke(kRed);
    ASSERT_TRUE(
        RunUntil([&] { return dynamic_cast<HeavyBallFunc*>(BallBehaviour(launcher->shootBubble())); }));
    ASSERT_TRUE(RunUntil([&] { return QueueAtRest(); }));
    // Both pointers are kept so that the later checks prove the same objects return, not fresh
    // bubbles that look alike.
    ShootBubble* characterBall = launcher->shootBubble();
    ShootBubble* ordinary = launcher->hiddenShootBubble();
    Booster* line = Booster::Find(kLineId);
    line->SetCount(1);

    // Pressed and put back.
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    EXPECT_NE(dynamic_cast<BoosterFuncLineburst*>(BallBehaviour(launcher->shootBubble())), nullptr);
    line->DeActivateBooster();
    // Putting the booster back restores the ball at once, with no frame stepped in between. The
    // ordinary bubble stays hidden throughout.
    EXPECT_EQ(launcher->shootBubble(), characterBall);
    EXPECT_TRUE(characterBall->gameObject().ActiveSelf());
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);
    EXPECT_EQ(line->Count(), 1);

    // Pressed and shot: the booster is spent, the character's ball is loaded again.
    ASSERT_TRUE(ActivateBoosterById(kLineId));
    ShootUp();
    EXPECT_EQ(line->Count(), 0);
    // Each shot uncovers one layer: booster, then character ball, then ordinary bubble. After the
    // booster's shot the ordinary bubble must therefore still be the hidden one.
    EXPECT_EQ(launcher->shootBubble(), characterBall);
    EXPECT_EQ(launcher->hiddenShootBubble(), ordinary);

    // Its own shot gives the ordinary bubble back.
    ShootUp();
    EXPECT_EQ(launcher->shootBubble(), ordinary);
    EXPECT_EQ(launcher->hiddenShootBubble(), nullptr);
}

}  // namespace
}  // namespace qv::boosters_test
