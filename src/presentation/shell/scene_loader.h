#pragma once
// Scene changes behind a loading window. The bar's pace adapts to the real load (AdaptiveLoadBar)
// and the new scene is held back until the bar is full, so even an instant load reads as a short,
// steady fill. One per program: a second copy destroys its own object.

#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"
#include "platform/routine.h"
#include "platform/template.h"
#include "presentation/shell/adaptive_load_bar.h"

namespace qv {

class PSlider;
class PopUpsController;
struct AsyncSceneLoad;

class SceneLoader final : public Component {
public:
    using ProgressCallback = std::function<void(float progress)>;
    using CompleteCallback = std::function<void()>;

    static constexpr const char* kLoadControllerName = "LoadController";
    // The full bar stays on screen this long before the scene switches (real seconds).
    static constexpr float kFullBarHold = 1.0f;
    // A window that cannot open (game time frozen) holds the load no longer than this (real seconds).
    static constexpr float kWindowOpenTimeout = 2.0f;

    static SceneLoader* Instance();

    // The loading window; without it (or without a window controller) the load runs unseen.
    Template loadingWindow;
    float loadProgress = 0.0f;
    Ref<PopUpsController> LoadGroup;
    Ref<PSlider> simpleSlider;

    void LoadScene(int scene);
    void LoadScene(int scene, CompleteCallback completeCallBack);
    void LoadScene(int scene, ProgressCallback progresUpdate, CompleteCallback completeCallBack);
    void LoadScene(const std::string& name);
    void ReLoadCurrentScene();
    std::string GetCurrentSceneName() const;
    int GetCurrentSceneBuildIndex() const;

    // A load is under way, or its loading window has not finished closing.
    bool Busy() const { return loading_ || LoadGroup.Get() != nullptr; }

    // The bar of the latest load, for the log and for tests.
    const AdaptiveLoadBar& LastBar() const { return bar_; }

protected:
    void Awake() override;

private:
    Routine LoadRoutine(int scene, ProgressCallback progresUpdate, CompleteCallback completeCallBack);
    Routine OpenLoadingWindow();
    void SetBar(float value);

    AdaptiveLoadBar bar_;
    bool duplicate_ = false;
    bool loading_ = false;
};

}  // namespace qv
