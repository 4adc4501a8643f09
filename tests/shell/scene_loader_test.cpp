// The scene loader in a running program: the loading window and its bar, the held-back scene,
// loading by index and by name, reloading, and one loader for the whole program.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "presentation/hud/p_slider.h"
#include "presentation/popups/pop_ups_controller.h"
#include "presentation/shell/dont_destroy_obj.h"
#include "tests/shell/shell_fixture.h"

namespace qv::testing_shell {
namespace {

struct Recorded {
    std::vector<float> values;
    std::vector<double> times;
    double completedAt = -1.0;
    int completed = 0;
};

TEST_F(ShellTest, AnInstantLoadStillFillsTheBarInTwentyFiveStepsAndHoldsItFullForASecond) {
    ASSERT_NE(loader, nullptr);
    Recorded r;
    // Frames finer than the bar's steps, so the measured times are the loader's own.
    constexpr float kFine = 0.002f;
    const double start = rt.GetTime().unscaledTime;
    loader->LoadScene(
        1,
        [&](float v) {
            r.values.push_back(v);
            r.times.push_back(rt.GetTime().unscaledTime);
        },
        [&] {
            ++r.completed;
            r.completedAt = rt.GetTime().unscaledTime;
        });
    rt.Step(kFine);
    ASSERT_NE(rt.Find(SceneLoader::kLoadControllerName), nullptr);
    RunUntil([&] { return r.completed > 0; }, 5.0, kFine);
    Frames(3);

    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    ASSERT_EQ(r.values.size(), 25u);
    for (std::size_t i = 0; i < r.values.size(); ++i) EXPECT_NEAR(r.values[i], 0.04f * (i + 1), 1e-4f);
    EXPECT_FLOAT_EQ(r.values.back(), 1.0f);

    const AdaptiveLoadBar& bar = loader->LastBar();
    EXPECT_LT(bar.apprLoadTime, 0.25f) << "the real load is ahead, so the estimate shrinks";
    EXPECT_GE(bar.apprLoadTime, 0.2f);
    // The bar runs from its first step until its full state is seen, one step after the 25th.
    const double barTime = r.times.back() - r.times.front() + bar.apprLoadTime / 25.0;
    EXPECT_GE(barTime, 0.2 - 1e-6);
    EXPECT_LE(barTime, 0.25 + 2 * kFine);
    const double held = r.completedAt - r.times.back();
    EXPECT_GE(held, 1.0);
    EXPECT_LE(held, 1.0 + 0.02 + 4 * kFine);
    EXPECT_GT(r.times.front(), start) << "the bar waits for the window to open";
    EXPECT_EQ(rt.Find(SceneLoader::kLoadControllerName), nullptr);
    EXPECT_EQ(SceneLoader::Instance(), loader) << "the loader lives on in the new scene";
}

TEST_F(ShellTest, TheWindowShowsTheBarAndTheOldSceneStaysUntilTheBarIsFull) {
    loader->LoadScene(0);
    RunUntil([&] { return loader->LoadGroup && loader->LoadGroup->IsVisible(); }, 2.0);
    ASSERT_TRUE(loader->LoadGroup);
    EXPECT_EQ(loader->LoadGroup->description, "loading");
    ASSERT_TRUE(loader->simpleSlider);
    EXPECT_FLOAT_EQ(loader->simpleSlider->FillAmount(), 0.0f);
    Frames(4);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2) << "activation is held back";
    EXPECT_GT(loader->simpleSlider->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(loader->simpleSlider->FillAmount(), loader->loadProgress);
    RunUntil([&] { return rt.ActiveSceneIndex() == 0; }, 5.0);
    EXPECT_EQ(rt.ActiveSceneIndex(), 0);
    EXPECT_FLOAT_EQ(loader->loadProgress, 1.0f);
}

// A scene with work to do first (pictures to paint) has it done one piece a frame while the bar
// shows: the bar follows the real progress, and the scene is built only when all is done.
TEST_F(ShellTest, AScenesPreparationRunsAPieceAFrameBehindTheBarBeforeItIsBuilt) {
    std::vector<int> doneAtBuild;
    int pieces = 0;
    constexpr int kPieces = 40;
    rt.Scenes().SetPreparation(1, [&](Runtime&) {
        std::vector<std::function<void()>> steps(kPieces, [&] { ++pieces; });
        return steps;
    });
    const int buildsBefore = builds[1];
    loader->LoadScene(1);
    RunUntil([&] { return loader->LoadGroup && loader->LoadGroup->IsVisible(); }, 2.0);
    const int piecesAtOpen = pieces;
    Frames(5);
    EXPECT_EQ(pieces, piecesAtOpen + 5) << "one piece a frame";
    EXPECT_EQ(builds[1], buildsBefore);
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; }, 10.0);
    EXPECT_EQ(pieces, kPieces);
    EXPECT_EQ(builds[1], buildsBefore + 1);
    EXPECT_GT(loader->LastBar().apprLoadTime, 0.25f) << "a slow preparation stretches the bar";

    // Scenes changed at once (not through the loader) skip the preparation.
    pieces = 0;
    rt.LoadSceneNow(1);
    EXPECT_EQ(pieces, 0);
}

TEST_F(ShellTest, LoadsByNameAndReloadsTheCurrentScene) {
    EXPECT_EQ(loader->GetCurrentSceneName(), "level");
    EXPECT_EQ(loader->GetCurrentSceneBuildIndex(), 2);
    loader->LoadScene(std::string("map"));
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; });
    EXPECT_EQ(loader->GetCurrentSceneName(), "map");
    const int mapBuilds = builds[1];
    loader->ReLoadCurrentScene();
    RunUntil([&] { return builds[1] > mapBuilds; });
    EXPECT_EQ(builds[1], mapBuilds + 1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
}

TEST_F(ShellTest, AnUnknownSceneIsRefusedWithOneErrorAndNoWindow) {
    ::testing::internal::CaptureStderr();
    loader->LoadScene(7);
    loader->LoadScene(std::string("nowhere"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("no scene with build index 7"), std::string::npos) << log;
    EXPECT_NE(log.find("no scene named 'nowhere'"), std::string::npos) << log;
    Frames(5);
    EXPECT_FALSE(loader->LoadGroup);
    EXPECT_EQ(rt.Find(SceneLoader::kLoadControllerName), nullptr);
    EXPECT_EQ(rt.ActiveSceneIndex(), 2);
}

TEST_F(ShellTest, WithoutAWindowControllerTheLoadStillHappens) {
    GuiController::Instance()->gameObject().SetActive(false);
    rt.Destroy(&GuiController::Instance()->gameObject());
    Frames(1);
    ASSERT_EQ(GuiController::Instance(), nullptr);
    ::testing::internal::CaptureStderr();
    int done = 0;
    loader->LoadScene(1, [&] { ++done; });
    RunUntil([&] { return done > 0; });
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
}

// Frozen game time also freezes the window's opening animation; the load goes on without it.
TEST_F(ShellTest, APausedGameCanStillLeaveItsScene) {
    rt.GetTime().timeScale = 0.0f;
    int done = 0;
    loader->LoadScene(1, [&] { ++done; });
    const double took = RunUntil([&] { return done > 0; }, 10.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rt.ActiveSceneIndex(), 1);
    EXPECT_LT(took, SceneLoader::kWindowOpenTimeout + 2.0);
}

TEST_F(ShellTest, ASecondLoaderDestroysItsOwnObjectAndTheFirstStaysInCharge) {
    GameObject& second = rt.CreateObject("SecondLoader");
    second.AddComponent<SceneLoader>();
    Ref<GameObject> secondRef(&second);
    Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(SceneLoader::Instance(), loader);

    // Every scene installs the shell again; the copies go and the first loader carries on.
    loader->LoadScene(1);
    RunUntil([&] { return rt.ActiveSceneIndex() == 1; });
    Frames(2);
    EXPECT_EQ(SceneLoader::Instance(), loader);
    EXPECT_EQ(rt.FindObjectsOfType<SceneLoader>().size(), 1u);
}

TEST_F(ShellTest, AKeptObjectSurvivesASceneChangeAndAnOrdinaryOneDoesNot) {
    Ref<GameObject> kept(&rt.CreateObject("Music"));
    kept->AddComponent<DontDestroyObj>();
    Ref<GameObject> plain(&rt.CreateObject("Board"));
    rt.LoadScene(1);
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

}  // namespace
}  // namespace qv::testing_shell
