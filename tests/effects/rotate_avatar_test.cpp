// The player's picture on the map: it follows the active level button, hangs upside down in the
// upper half when asked to, and keeps the picture inside upright.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"
#include "presentation/effects/rotate_avatar.h"
#include "progression/map/map_buttons.h"

namespace qv {
namespace {

// FakeMap supplies the active button's position and the canvas, RotateAvatar moves its group there
// and picks an angle from the half of the canvas the button is in, and the mask turns the opposite
// way to keep the picture upright. Tests place the button, step frames and compare angles. Two
// angles matter: groupAngleZ is the smoothed turn by itself, while GroupAngle() is what the object
// really has, sway included.
class FakeMap final : public Component, public IMapButtons {
public:
    Ref<RectTransform> button;
    Ref<Canvas> canvas;

    std::optional<Vector3> ActiveButtonWorldPosition() const override {
        // An empty optional means that there is no active button, which is a different case from
        // having no map at all.
        if (!button) return std::nullopt;
        return button->gameObject().Position();
    }
    Canvas* MapCanvas() const override { return canvas.Get(); }
};

class RotateAvatarTest : public testing_effects::EffectsTest {
protected:
    void SetUp() override {
        button.gameObject().AddComponent<FakeMap>();
        map = button.gameObject().GetComponent<FakeMap>();
        map->button = &button;
        map->canvas = &canvas;
        avatar = group.gameObject().AddComponent<RotateAvatar>();
        avatar->maskRect = &mask;
    }
    // Puts the button this far above (or below) the middle of the canvas.
    void ButtonAt(float y) {
        button.anchoredPosition = {40.0f, y};
        button.Refresh();
    }
    float GroupAngle() const { return group.gameObject().LocalRotationZ(); }

    // The order of these members matters: they are initialised from top to bottom, the button and
    // the avatar need the canvas, and the mask needs the avatar's object.
    Canvas& canvas = CreateCanvas(rt, "MapCanvas");
    RectTransform& button = CreateUIElement(rt, "Button", canvas.gameObject(), {88, 88});
    RectTransform& group = CreateUIElement(rt, "Avatar", canvas.gameObject(), {88, 88});
    RectTransform& mask = CreateUIElement(rt, "Mask", group.gameObject(), {80, 80});
    FakeMap* map = nullptr;
    RotateAvatar* avatar = nullptr;
};

TEST_F(RotateAvatarTest, FlipTurnsUpsideDownSmoothlyInTheUpperHalfAndBackInTheLower) {
    avatar->flip = true;
    // With rotate on, the turn is spread over frames and sways. The next test leaves it off and
    // gets the exact angle in one frame.
    avatar->rotate = true;
    ButtonAt(300.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(group.gameObject().Position().x, button.gameObject().Position().x);
    EXPECT_FLOAT_EQ(group.gameObject().Position().y, button.gameObject().Position().y);
    EXPECT_TRUE(avatar->topHalf);
    EXPECT_GT(avatar->groupAngleZ, 0.0f);
    EXPECT_LT(avatar->groupAngleZ, 30.0f) << "a turn, not a jump";

    float last = avatar->groupAngleZ;
    // 96 frames are 3 s. The angle may stand still but never fall back on its way to 180.
    for (int i = 0; i < 96; ++i) {
        Frames(1);
        EXPECT_GE(avatar->groupAngleZ, last);
        last = avatar->groupAngleZ;
    }
    EXPECT_NEAR(avatar->groupAngleZ, 180.0f, 1.0f);
    // The applied angle may be off by the full sway plus the one degree allowed for the unfinished
    // turn.
    EXPECT_NEAR(GroupAngle(), 180.0f, RotateAvatar::kSwayDegrees + 1.0f) << "upside down, swaying";
    // The mask undoes last frame's turn of the group.
    const float before = GroupAngle();
    Frames(1);
    EXPECT_FLOAT_EQ(mask.gameObject().LocalRotationZ(), -before);

    ButtonAt(-300.0f);
    Frames(1);
    EXPECT_FALSE(avatar->topHalf);
    EXPECT_GT(avatar->groupAngleZ, 150.0f) << "turning back, not jumping";
    Seconds(3.0f);
    EXPECT_NEAR(avatar->groupAngleZ, 0.0f, 1.0f);
}

TEST_F(RotateAvatarTest, WithoutSwayTheAngleIsExactAndWithoutFlipItStaysUpright) {
    struct Case {
        bool flip;
        float y;
        float angle;
    };
    // The sign of y selects the half: 300 is above the middle and -300 below it. The last row
    // shows that the upper half alone does not turn the avatar when flip is off.
    const Case cases[] = {{true, 300.0f, 180.0f}, {true, -300.0f, 0.0f}, {false, 300.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        avatar->flip = c.flip;
        ButtonAt(c.y);
        Frames(1);
        EXPECT_FLOAT_EQ(GroupAngle(), c.angle);
    }
}

TEST_F(RotateAvatarTest, WithoutAMapOrAButtonNothingMoves) {
    // First the map stays but has no button. FakeMap sits on the button's object, so destroying
    // that object below takes the map away too.
    map->button.Reset();
    group.anchoredPosition = {5.0f, 5.0f};
    Frames(2);
    EXPECT_EQ(group.anchoredPosition, (Vector2{5.0f, 5.0f}));
    rt.DestroyImmediate(&button.gameObject());
    Frames(2);
    EXPECT_EQ(group.anchoredPosition, (Vector2{5.0f, 5.0f}));
}

TEST(RotateAvatarAngle, TurnsTheShorterWayRound) {
    // From 350 to 10 the short way is 20 degrees up, so half of it gives 360; the result is not
    // wrapped back to 0. The next line goes 20 degrees down from 10, and half of that gives 0.
    EXPECT_FLOAT_EQ(RotateAvatar::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(RotateAvatar::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    // A fraction of 2 counts as 1; unclamped, it would turn a full 360 degrees.
    EXPECT_FLOAT_EQ(RotateAvatar::LerpAngle(0.0f, 180.0f, 2.0f), 180.0f) << "never past the target";
}

}  // namespace
}  // namespace qv
