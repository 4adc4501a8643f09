/*
 * Runs a scene change as one coroutine. The index overloads end in the one that checks the scene
 * and starts LoadRoutine, and loading by name first looks up the index. The routine opens the
 * window, loads with activation held back, steps the bar to its end, lets the scene switch and
 * then closes the window. Its last steps come after the switch, so this object has to survive the
 * scene change.
 */
#include "presentation/shell/scene_loader.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "presentation/hud/p_slider.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/popups/pop_ups_controller.h"

namespace qv {

SceneLoader* SceneLoader::Instance() {
    return CurrentService<SceneLoader>();
}

void SceneLoader::Awake() {
    if (!ClaimUnlessLeaving(this)) {
        duplicate_ = true;
        // The whole object goes, along with the other components on it.
        GetRuntime().Destroy(&gameObject());
        return;
    }
}

void SceneLoader::LoadScene(int scene) {
    LoadScene(scene, ProgressCallback{}, CompleteCallback{});
}

void SceneLoader::LoadScene(int scene, CompleteCallback completeCallBack) {
    LoadScene(scene, ProgressCallback{}, std::move(completeCallBack));
}

void SceneLoader::LoadScene(int scene, ProgressCallback progresUpdate, CompleteCallback completeCallBack) {
    // An unknown scene would leave the loading window up for good, waiting for a switch that
    // never comes.
    if (!GetRuntime().Scenes().ByIndex(scene)) {
        Log::Error("SceneLoader: no scene with build index ", scene);
        return;
    }
    // The callbacks are moved into the routine, which is still running after this call has
    // returned.
    StartRoutine(LoadRoutine(scene, std::move(progresUpdate), std::move(completeCallBack)));
}

void SceneLoader::LoadScene(const std::string& name) {
    const SceneDef* def = GetRuntime().Scenes().ByName(name);
    if (!def) {
        Log::Error("SceneLoader: no scene named '", name, "'");
        return;
    }
    LoadScene(def->buildIndex);
}

void SceneLoader::ReLoadCurrentScene() {
    LoadScene(GetCurrentSceneBuildIndex());
}

std::string SceneLoader::GetCurrentSceneName() const {
    return GetRuntime().ActiveSceneName();
}

int SceneLoader::GetCurrentSceneBuildIndex() const {
    return GetRuntime().ActiveSceneIndex();
}

void SceneLoader::SetBar(float value) {
    // The slider can vanish with its window, or may never have existed; the load then goes on
    // without a bar.
    if (PSlider* s = simpleSlider.Get()) s->SetFillAmount(value);
}

Routine SceneLoader::OpenLoadingWindow() {
    GuiController* gui = GuiController::Instance();
    if (!loadingWindow || !gui) {
        Log::Warn("SceneLoader: no loading window ", loadingWindow ? "controller" : "template",
                  ", loading without the window");
        co_return;
    }
    // Shared rather than local: after a timeout this routine is finished, but the window may still
    // open and write to the flag.
    auto opened = std::make_shared<bool>(false);
    PopUpsController* w = gui->ShowPopUp(
        loadingWindow, [opened](PopUpsController*) { *opened = true; }, nullptr);
    LoadGroup = Ref<PopUpsController>(w);
    simpleSlider = Ref<PSlider>(w ? w->gameObject().GetComponentInChildren<PSlider>(true) : nullptr);
    SetBar(0.0f);
    // A window taken away before it opened, or one frozen by a paused game, must not hold the
    // load for ever.
    Ref<PopUpsController> window = LoadGroup;
    Runtime* rt = &GetRuntime();
    // Measured on the unscaled clock, which runs on at time scale 0. A wait begun at 10.0 ends by
    // 12.0 at the latest.
    const double giveUpAt = rt->GetTime().unscaledTime + kWindowOpenTimeout;
    // Named, not a temporary inside co_await: the compiler mishandles temporaries that own captures.
    WaitUntil windowOpened{[opened, window, rt, giveUpAt] {
        return *opened || !window || rt->GetTime().unscaledTime >= giveUpAt;
    }};
    co_await std::move(windowOpened);
}

// Real time throughout: a paused game (time scale 0) must still be able to leave its scene.
Routine SceneLoader::LoadRoutine(int scene, ProgressCallback progresUpdate,
                                 CompleteCallback completeCallBack) {
    Runtime& rt = GetRuntime();
    // A marker that belongs to the old scene. It is destroyed with that scene, and its emptied Ref
    // is the sign further down that the switch has happened.
    Ref<GameObject> loadController(&rt.CreateObject(kLoadControllerName));
    loading_ = true;
    loadProgress = 0.0f;
    co_await OpenLoadingWindow();

    std::shared_ptr<AsyncSceneLoad> async = rt.LoadSceneAsync(scene);
    // Held back before the first wait, or a quick load could switch scenes while the bar is still
    // filling.
    async->allowSceneActivation = false;
    bar_ = AdaptiveLoadBar{};
    double previous = rt.GetTime().unscaledTime;
    while (!bar_.Finished(async->progress)) {
        const double now = rt.GetTime().unscaledTime;
        // The bar gets the real time since its last step, close to zero on the first pass, and
        // answers with how long to wait before the next one.
        const float wait = bar_.Step(static_cast<float>(now - previous), async->progress);
        previous = now;
        loadProgress = bar_.loadProgress;
        SetBar(loadProgress);
        if (progresUpdate) progresUpdate(loadProgress);
        co_await WaitForSecondsRealtime{wait};
    }
    co_await WaitForSecondsRealtime{kFullBarHold};

    Log::Debug("------------->SceneActivation -  Load time: ", bar_.loadTime);
    async->allowSceneActivation = true;
    WaitUntil sceneReplaced{[loadController] { return !loadController; }};
    co_await std::move(sceneReplaced);

    // Cleared before the window closes; from here Busy stays true only while LoadGroup still
    // refers to a window.
    loading_ = false;
    if (PopUpsController* w = LoadGroup.Get()) w->CloseWindow();
    // Called last, in the new scene, when loading_ is already false.
    if (completeCallBack) completeCallBack();
}

}  // namespace qv
