// Components that act by themselves: timed removal and notification, particle clean-up, contact
// relays and the background changer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "presentation/effects/back_grounds_changer.h"
#include "presentation/effects/contact_relays.h"
#include "presentation/effects/delay_components.h"
#include "presentation/effects/particle_effect.h"

namespace qv {
namespace {

using SelfActingTest = testing_effects::EffectsTest;

// The components here mostly need no caller: their fields are set right after they are added, and
// stepped frames or the physics do the rest. A Ref to an object turns false when that object is
// destroyed, which is how removals are seen, while counters and a log catch the notifications.
// Waits are chosen to end shortly before and shortly after the expected moment. The background
// changer differs in being stepped by hand.
TEST_F(SelfActingTest, DelayedRemovalAndNotificationKeepTheirTime) {
    GameObject& doomed = rt.CreateObject("Doomed");
    doomed.AddComponent<DelayDestroy>()->time = 0.5f;
    Ref<GameObject> watch(&doomed);
    int raised = 0;
    auto* delay = rt.CreateObject("Delay").AddComponent<DelayActionComponent>();
    // The waits below end after 13, 19 and 25 frames, or about 0.41, 0.59 and 0.78 s. The removal
    // at 0.5 s falls into the second wait and this notification into the third.
    delay->delayTime = 0.75f;
    delay->DelayEvent.Add([&] { ++raised; });
    auto* negative = rt.CreateObject("Negative").AddComponent<DelayActionComponent>();
    negative->delayTime = -4.0f;
    int raisedAtOnce = 0;
    negative->DelayEvent.Add([&] { ++raisedAtOnce; });

    Seconds(0.4f);
    EXPECT_TRUE(watch);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(raisedAtOnce, 1);
    // The negative delay is written back as 0, not merely treated as 0.
    EXPECT_EQ(negative->delayTime, 0.0f);
    Seconds(0.2f);
    EXPECT_FALSE(watch);
    Seconds(0.2f);
    EXPECT_EQ(raised, 1);
    Seconds(2.0f);
    EXPECT_EQ(raised, 1) << "once";
}

TEST_F(SelfActingTest, ParticleObjectGoesWhenItsLongestParticleIsDone) {
    GameObject& burst = rt.CreateObject("Burst");
    auto* effect = burst.AddComponent<ParticleEffect>();
    effect->duration = 0.5f;
    effect->startLifetimeMin = 0.2f;
    effect->startLifetimeMax = 0.5f;
    effect->burstCount = 6;
    burst.AddComponent<ParticlesDestroy>();
    Ref<GameObject> watch(&burst);
    Frames(1);
    EXPECT_EQ(effect->AliveCount(), 6);
    // (0.5 + 0.5) x 1.1 = 1.1 s.
    Seconds(1.0f);
    EXPECT_TRUE(watch);
    // A particle lives 0.5 s at most, so all have faded by now, yet the object stays until its
    // full time has passed.
    EXPECT_EQ(effect->AliveCount(), 0) << "every particle has faded";
    // 33 frames, about 1.03 s, have run so far; six more bring it to about 1.22 s, past the 1.1 s.
    Seconds(0.2f);
    EXPECT_FALSE(watch);

    GameObject& plain = rt.CreateObject("Plain");
    plain.AddComponent<ParticlesDestroy>();
    Ref<GameObject> stays(&plain);
    Seconds(2.0f);
    EXPECT_TRUE(stays) << "nothing to wait for, nothing removed";
}

TEST_F(SelfActingTest, ContactRelaysCallTheDelegateThenTheNotification) {
    Physics2D& physics = rt.Physics();
    (void)physics;
    GameObject& zone = rt.CreateObject("Zone");
    auto* box = zone.AddComponent<BoxCollider2D>();
    box->size = {10.0f, 1.0f};
    // As a trigger the zone reports the ball but lets it through. The floor's collider is left
    // solid and stops it.
    box->isTrigger = true;
    auto* relay = zone.AddComponent<UseToolTrigger2D>();
    std::vector<std::string> log;
    // enterDel holds one function and is assigned, while enterCallback takes any number of
    // handlers. The log at the end requires the delegate to run first.
    relay->enterDel = [&](GameObject* other, GameObject* own) {
        log.push_back("del+" + other->Name() + own->Name());
    };
    relay->enterCallback.Add(
        [&](GameObject* other, GameObject*) { log.push_back("event+" + other->Name()); });
    relay->exitCallback.Add([&](GameObject* other, GameObject*) { log.push_back("event-" + other->Name()); });

    GameObject& floor = rt.CreateObject("Floor");
    floor.SetPosition({0.0f, -4.0f, 0.0f});
    floor.AddComponent<BoxCollider2D>()->size = {10.0f, 1.0f};
    auto* solid = floor.AddComponent<UseTollColl2D>();
    solid->enterCallback.Add(
        [&](GameObject* other, GameObject* own) { log.push_back("hit+" + other->Name() + own->Name()); });

    GameObject& ball = rt.CreateObject("Ball");
    // The ball starts above the zone, which spans y from -0.5 to 0.5, falls through it and lands
    // on the floor's top at -3.5. That path fixes the order of the log: enter, exit, hit.
    ball.SetPosition({0.0f, 2.0f, 0.0f});
    ball.AddComponent<CircleCollider2D>()->radius = 0.25f;
    ball.AddComponent<Rigidbody2D>();
    Seconds(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"del+BallZone", "event+Ball", "event-Ball", "hit+BallFloor"}));
}

TEST_F(SelfActingTest, BackgroundChangerStepsRoundTheListAndKeepsOneCopy) {
    GameObject& bg = rt.CreateObject("Background");
    SpriteRenderer* r = bg.AddComponent<SpriteRenderer>();
    auto* changer = bg.AddComponent<BackGroundsChanger>();
    changer->SetNextSprite();  // an empty list: nothing
    EXPECT_EQ(r->sprite, nullptr);
    changer->backGrounds = {testing_effects::MakeSprite("a"), testing_effects::MakeSprite("b"),
                            testing_effects::MakeSprite("c")};
    // The number is raised before the sprite is set, so the first call from 0 shows entry 1, and
    // entry 0 comes only after the wrap from 2.
    const std::vector<int> expected = {1, 2, 0, 1};
    for (int want : expected) {
        changer->SetNextSprite();
        EXPECT_EQ(changer->bgNumber, want);
        EXPECT_EQ(r->sprite, changer->backGrounds[static_cast<std::size_t>(want)]);
    }
    // -5 + 1 is -4, which wraps to 2 in a list of three. A plain % in C++ would give -1 and index
    // outside the list.
    changer->bgNumber = -5;
    changer->SetNextSprite();
    EXPECT_EQ(changer->bgNumber, 2) << "a number below zero still lands in the list";

    GameObject& second = rt.CreateObject("Second");
    second.AddComponent<BackGroundsChanger>();
    Ref<GameObject> watch(&second);
    // The later copy removes its whole object, not just its component, and the first one stays the
    // instance.
    Frames(1);
    EXPECT_FALSE(watch);
    EXPECT_EQ(BackGroundsChanger::Instance(), changer);
}

}  // namespace
}  // namespace qv
