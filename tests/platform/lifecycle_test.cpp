/*
 * Pins down when component callbacks run and when objects, scenes and references come and go.
 * Recorder components append their callbacks to one shared log; tests drive frames with Step on
 * the fixture's runtime, then compare the log, the lookups or the weak references with what the
 * frame should have left. Transforms, game time and the clock are checked by plain numbers on the
 * same runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace qv {
namespace {

// Shared by the recorders of all tests, and cleared in SetUp so that nothing an earlier test or
// its runtime's teardown wrote is counted.
std::vector<std::string> gLog;

class Recorder : public Component {
public:
    std::string tag;
    // The tag comes in through the constructor because Awake runs inside AddComponent, before the
    // caller could set a field.
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}

protected:
    void Awake() override { gLog.push_back(tag + ".Awake"); }
    void OnEnable() override { gLog.push_back(tag + ".OnEnable"); }
    void Start() override { gLog.push_back(tag + ".Start"); }
    void Update() override { gLog.push_back(tag + ".Update"); }
    void OnDisable() override { gLog.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Runtime rt;
};

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdate) {
    GameObject& g = rt.CreateObject("g");
    g.AddComponent<Recorder>("a");
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    rt.Step(0.1f);
    rt.Step(0.1f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            if (!done) gameObject().AddComponent<Recorder>("late");
            done = true;
        }
    };
    GameObject& g = rt.CreateObject("g");
    g.AddComponent<Spawner>();
    rt.Step(0.1f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    rt.Step(0.1f);
    EXPECT_EQ(gLog.back(), "late.Update");
    // Entries 0 and 1 are the Awake and OnEnable of the first frame, so Start comes right after
    // them and before the Update at the end.
    EXPECT_EQ(gLog[2], "late.Start");
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
    GameObject& parent = rt.CreateObject("p");
    parent.SetActive(false);
    GameObject& child = rt.CreateObject("c", &parent);
    child.AddComponent<Recorder>("c");
    rt.Step(0.1f);
    EXPECT_TRUE(gLog.empty());
    parent.SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(gLog.back(), "c.OnDisable");
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrame) {
    struct SelfDestroyer : Component {
        void Update() override { GetRuntime().Destroy(&gameObject()); }
    };
    GameObject& g = rt.CreateObject("g");
    auto* rec = g.AddComponent<Recorder>("a");
    g.AddComponent<SelfDestroyer>();
    // rec dangles once the object is gone, so after the step only the weak reference may be asked.
    Ref<Recorder> ref(rec);
    rt.Step(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.Find("g"), nullptr);
    // It still updated in the frame that asked for its destruction.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable",
                                              "a.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateFromInsideItselfIsSafe) {
    struct Killer : Component {
        int after = 0;
        void Update() override {
            GetRuntime().DestroyImmediate(&gameObject());
            after = 1;  // still running inside the destroyed object: memory must be valid
        }
    };
    GameObject& g = rt.CreateObject("g");
    // The child shows that destruction takes the whole subtree, not just the object named.
    GameObject& child = rt.CreateObject("child", &g);
    Ref<GameObject> childRef(&child);
    auto* k = g.AddComponent<Killer>();
    Ref<Killer> kref(k);
    rt.Step(0.1f);
    EXPECT_FALSE(kref);
    EXPECT_FALSE(childRef);
    rt.Step(0.1f);
}

TEST_F(LifecycleTest, WeakReferenceReadsAsNoneAfterDestruction) {
    GameObject& g = rt.CreateObject("g");
    Ref<GameObject> ref(&g);
    Ref<Recorder> comp(g.AddComponent<Recorder>());
    EXPECT_TRUE(ref);
    rt.DestroyImmediate(&g);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(ref.Get(), nullptr);
    rt.Step(0.1f);  // memory released; the references stay safely empty
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsByTypeAndName) {
    GameObject& root = rt.CreateObject("root");
    GameObject& a = rt.CreateObject("a", &root);
    GameObject& hidden = rt.CreateObject("hidden", &a);
    hidden.SetActive(false);
    auto* r = hidden.AddComponent<Recorder>("h");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), r);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true).size(), 1u);
    // The search upwards starts at the object itself, and finds the component even though that
    // object is inactive.
    EXPECT_EQ(hidden.GetComponentInParent<Recorder>(), r);
    EXPECT_EQ(rt.Find("hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(rt.Find("a"), &a);
    // hidden sits under a, not directly under root, so FindChild has to look below the first
    // level, and it takes inactive objects too.
    EXPECT_EQ(root.FindChild("hidden"), &hidden);
    EXPECT_EQ(rt.FindObjectOfType<Recorder>(true), r);
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject& p = rt.CreateObject("p");
    p.SetLocalPosition({1, 2, 0});
    p.SetLocalScale({2, 2, 1});
    p.SetLocalRotationZ(90);
    GameObject& c = rt.CreateObject("c", &p);
    c.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1, 0) becomes (2, 0), a quarter turn makes it (0, 2),
    // and adding (1, 2) gives (1, 4).
    Vector3 w = c.Position();
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
    EXPECT_NEAR(w.y, 4.0f, 1e-5f);
    // This sets the world position, which in the parent's space is (1.5, -2): (5, 5) less (1, 2)
    // is (4, 3), turned back (3, -4), then halved.
    c.SetPosition({5, 5, 0});
    EXPECT_NEAR(c.Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(c.Position().y, 5.0f, 1e-5f);
    // Detaching keeps the object where it was in the world, so the parent's scale of 2 moves into
    // its own local scale.
    c.SetParent(nullptr);
    EXPECT_NEAR(c.Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(c.LocalScale().x, 2.0f, 1e-5f);
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyKeptAliveObjects) {
    rt.Scenes().Register(0, "start", [](Runtime& r) { r.CreateObject("startThing"); });
    rt.Scenes().Register(1, "map", [](Runtime& r) { r.CreateObject("mapThing"); });
    rt.LoadSceneNow(0);
    GameObject& manager = rt.CreateObject("manager");
    rt.KeepAlive(&manager);
    rt.LoadScene("map");
    EXPECT_NE(rt.Find("startThing"), nullptr);  // replaced only at the end of the frame
    rt.Step(0.1f);
    EXPECT_EQ(rt.Find("startThing"), nullptr);
    EXPECT_NE(rt.Find("mapThing"), nullptr);
    EXPECT_NE(rt.Find("manager"), nullptr);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    EXPECT_EQ(rt.ActiveSceneName(), "map");
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivation) {
    rt.Scenes().Register(0, "a", [](Runtime& r) { r.CreateObject("aThing"); });
    rt.Scenes().Register(1, "b", [](Runtime& r) { r.CreateObject("bThing"); });
    rt.LoadSceneNow(0);
    auto op = rt.LoadSceneAsync(1);
    // Cleared before the first step, otherwise the load could switch scenes in that frame.
    op->allowSceneActivation = false;
    rt.Step(0.1f);
    rt.Step(0.1f);
    // Progress waits at 0.9 while activation is held back, and the old scene stays up; the load
    // finishes in the step after the flag is set.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_NE(rt.Find("aThing"), nullptr);
    op->allowSceneActivation = true;
    rt.Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(rt.Find("bThing"), nullptr);
}

TEST_F(LifecycleTest, TimeScaleFreezesGameTimeOnly) {
    rt.GetTime().timeScale = 0.0f;
    rt.Step(0.1f);
    EXPECT_EQ(rt.GetTime().deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(rt.GetTime().unscaledDeltaTime, 0.1f);
    EXPECT_DOUBLE_EQ(rt.GetTime().time, 0.0);
}

TEST_F(LifecycleTest, ManualClockAdvancesWithFrames) {
    LocalDateTime start = LocalDateTime::FromFields({2026, 12, 31, 23, 59, 59, 0});
    rt.Clock().Set(start);
    // Ten steps of 0.1 make the one second missing to midnight. Losing even a millisecond to
    // rounding would leave the clock at second 59 of 2026, so the checks also guard how fractions
    // add up.
    for (int i = 0; i < 10; ++i) rt.Step(0.1f);
    auto f = rt.Clock().Now().ToFields();
    EXPECT_EQ(f.year, 2027);
    EXPECT_EQ(f.month, 1);
    EXPECT_EQ(f.day, 1);
    EXPECT_EQ(f.second, 0);
}

}  // namespace
}  // namespace qv
