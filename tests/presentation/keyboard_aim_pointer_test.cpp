// The keyboard aim is a pointer by other means: turned to an angle, it shows the line and the
// landing cell that a pointer held anywhere along that angle shows, and Space fires that shot.

#include <cmath>
#include <string>
#include <vector>

#include "levelplay/result/win_controller.h"
#include "platform/input.h"
#include "presentation/input/keyboard_aim.h"
#include "tests/launcher/level_scene_fixture.h"

namespace qv::launcher_test {
namespace {

// What one way of aiming produced. The line and landing are read before the shot and the last two
// fields after the board has settled, in the same form for keyboard and pointer so that they
// compare directly.
struct Aimed {
    std::vector<Vector2> line;  // the aiming line's corners
    GridCell* landing = nullptr;
    int movesLeft = 0;
    std::vector<std::pair<int, int>> filled;  // cells holding a bubble after the shot
};

class KeyboardAimPointerTest : public ShippedLevelFixture {
protected:
    // Level and seed are fixed so that both ways of aiming start from the same board and bubble,
    // and a difference in the result comes from the aiming.
    static constexpr int kLevelIndex = 29;
    static constexpr unsigned kSeed = 5;

    std::vector<Vector2> Line() {
        const auto* mRS = Shooter().RaySelector();
        const auto& points = mRS->ShootLinePoints();
        // A path of n rays has n + 1 corners and the index counts from zero, hence the + 2: a last
        // index of 1, one bounce, gives 3 points. The min below keeps the range inside the vector.
        const std::size_t n = static_cast<std::size_t>(mRS->LastRayIndex() + 2);
        return {points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(n, points.size()))};
    }
    // Waits until the board takes shots again and a new ball is in the slot. A timeout fails the
    // test but returns only from here, so the caller still goes on.
    void Settle() {
        ASSERT_TRUE(RunUntil([&] { return GameBoard::GState() == GameState::Shooting && BallInSlot(); }));
    }
    std::vector<std::pair<int, int>> Filled() {
        std::vector<std::pair<int, int>> out;
        for (GridCell* c : Grid().GetNotEmptyCells()) out.emplace_back(c->RowInd, c->ColumnInd);
        return out;
    }

    // Turns the keyboard aim by holding keys for some frames each, then fires with Space.
    Aimed ByKeyboard(const std::vector<std::pair<Key, int>>& turns, Vector2& direction) {
        Aimed a;
        KeyboardAim* aim = rt->CreateObject("KeyboardAim").AddComponent<KeyboardAim>();
        aim->touchPad = scene.touchPad;
        aim->shooter = scene.shooter;
        Input& in = rt->GetInput();
        // The turns are played one after another, so Left for 3 frames and then Right for 3 brings
        // the aim back to the middle.
        for (auto [key, frames] : turns) {
            in.SetKey(key, true);
            for (int i = 0; i < frames; ++i) rt->Step(kSimFrame);
            in.SetKey(key, false);
        }
        // A few frames with no key held let the line and landing cell catch up with the final
        // angle before they are read.
        for (int i = 0; i < 3; ++i) rt->Step(kSimFrame);
        // Handed back to the caller so that the pointer can be held along exactly this angle in
        // the second run.
        direction = aim->AimDirection();
        a.line = Line();
        a.landing = Shooter().freeTargetGridCell();
        in.SetKey(Key::Space, true);
        rt->Step(kSimFrame);
        in.SetKey(Key::Space, false);
        const int moves = scene.winController->movesRest;
        // Right after Space the board may still be in the shooting state with its ball in the
        // slot, so Settle alone could return before the shot has happened. The change in moves
        // shows that it has.
        RunUntil([&] { return scene.winController->movesRest != moves; }, 10);
        Settle();
        a.movesLeft = scene.winController->movesRest;
        a.filled = Filled();
        return a;
    }

    // A pointer held in that direction, `reach` units from the bubble, then lifted.
    Aimed ByPointer(Vector2 direction, float reach) {
        Aimed a;
        // The point is taken from the bubble waiting to be shot, and is turned into screen
        // coordinates below because that is what the input expects.
        const Vector2 at = Shooter().shootBubble()->gameObject().Position().XY() + direction * reach;
        const Vector2 screen = At(at).position;
        Input& in = rt->GetInput();
        for (int i = 0; i < 3; ++i) {
            in.SetPointer(true, screen);
            rt->Step(kSimFrame);
        }
        a.line = Line();
        a.landing = Shooter().freeTargetGridCell();
        // Released at the same spot it was held, so the shot follows the line just recorded.
        in.SetPointer(false, screen);
        rt->Step(kSimFrame);
        Settle();
        a.movesLeft = scene.winController->movesRest;
        a.filled = Filled();
        return a;
    }
};

TEST_F(KeyboardAimPointerTest, EachAngleShowsAndFiresWhatAPointerThereWould) {
    struct Case {
        const char* what;
        std::vector<std::pair<Key, int>> turns;
    };
    // The numbers are frames a key is held. Straight up turns away and back instead of pressing
    // nothing, and 40 frames on either side go far enough to bounce off a wall.
    const Case cases[] = {
        {"straight up", {{Key::Left, 3}, {Key::Right, 3}}},
        {"a little right", {{Key::Right, 4}}},
        {"right", {{Key::Right, 12}}},
        {"far right, off the wall", {{Key::Right, 40}}},
        {"a little left", {{Key::Left, 5}}},
        {"left", {{Key::A, 15}}},
        {"far left, off the wall", {{Key::Left, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kLevelIndex, kSeed);
        Vector2 direction;
        const Aimed keys = ByKeyboard(c.turns, direction);
        // With x first, the angle is measured from straight up and grows to the right: (0, 1)
        // gives 0 and (1, 1) gives 45. It is used only in failure messages.
        const float degrees = std::atan2(direction.x, direction.y) * 180.0f / Mathf::PI;
        ASSERT_NE(keys.landing, nullptr) << degrees << " degrees";
        // Cells of two separately opened levels can be matched by row and column but not by
        // pointer, and the numbers are taken while the first level is still open.
        const std::pair<int, int> keyLanding{keys.landing->RowInd, keys.landing->ColumnInd};

        // The keyboard shot has changed the board, so the pointer needs the same level from the
        // start again.
        Open(kLevelIndex, kSeed);
        const Aimed pointer = ByPointer(direction, 3.5f);
        ASSERT_NE(pointer.landing, nullptr);
        EXPECT_EQ((std::pair<int, int>{pointer.landing->RowInd, pointer.landing->ColumnInd}), keyLanding);
        // Fatal, because the loop below indexes both lines by the length of one.
        ASSERT_EQ(pointer.line.size(), keys.line.size()) << degrees << " degrees";
        // The pointer's direction has been through screen coordinates and back, so corners are
        // compared within a thousandth of a unit and not exactly.
        for (std::size_t i = 0; i < keys.line.size(); ++i)
            EXPECT_LT(Vector2::Distance(pointer.line[i], keys.line[i]), 1e-3f) << "corner " << i;
        EXPECT_EQ(pointer.movesLeft, keys.movesLeft) << "one move each";
        EXPECT_EQ(pointer.filled, keys.filled) << "the same shot";
    }
}

}  // namespace
}  // namespace qv::launcher_test
