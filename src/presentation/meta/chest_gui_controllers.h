#pragma once
// The chest buttons on the map: a caption with the chest's progress, a badge and a pulse while
// the chest can be opened, a click that opens its window, and (when asked) the window opening by
// itself once the chest is ready.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/object_ref.h"
#include "platform/template.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

class GameObject;
class IAnalyticsLog;
class LevelChestController;
class StarChestController;
class UIText;

class ChestGUIControllerBase : public Component {
public:
    Ref<GameObject> chest;
    Ref<GameObject> actionFlagImage;
    bool autoShowPopUp = false;
    Event<float> ChangeProgressEvent;

    void Zoom(std::function<void()> callback);
    bool PulseRunning() const { return zoomRunning_; }

protected:
    void Start() override;
    void OnDestroy() override;

    // Runs then once the chest's controller has started (now, if it has).
    virtual void WhenControllerReady(std::function<void()> then) = 0;
    virtual bool ChestReady() const = 0;
    virtual const Template& WindowTemplate() const = 0;
    virtual void Refresh() = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    void OpenWindow();

private:
    Routine Run();
    Routine Pulse();

    TweenSeq zoomSequence;
    bool zoomRunning_ = false;
};

class LevelChestGUIController final : public ChestGUIControllerBase {
public:
    Ref<UIText> chestLevelText;
    std::string chestLevelTextPrefix = "Level ";
    Template levelChestWindowTemplate;
    IAnalyticsLog* analytics = nullptr;

    void Chest_Click();

protected:
    void WhenControllerReady(std::function<void()> then) override;
    bool ChestReady() const override;
    const Template& WindowTemplate() const override { return levelChestWindowTemplate; }
    void Refresh() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Ref<LevelChestController> subscribed_;
    EventToken loadToken_ = 0;
    EventToken changeToken_ = 0;
};

class StarChestGUIController final : public ChestGUIControllerBase {
public:
    Ref<UIText> chestStarsText;
    Template starChestWindowTemplate;

    void Chest_Click();
    void PlayAnim() {}

protected:
    void WhenControllerReady(std::function<void()> then) override;
    bool ChestReady() const override;
    const Template& WindowTemplate() const override { return starChestWindowTemplate; }
    void Refresh() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Ref<StarChestController> subscribed_;
    EventToken loadToken_ = 0;
    EventToken changeToken_ = 0;
};

}  // namespace qv
