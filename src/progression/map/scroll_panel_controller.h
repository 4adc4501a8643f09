#pragma once
// A panel that opens by growing sideways from nothing and closes by shrinking back, with its
// buttons off while it moves.

#include <functional>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class RectTransform;
class UIText;

class ScrollPanelController final : public Component {
public:
    static constexpr float kSeconds = 0.2f;

    Ref<UIText> textCaption;
    Ref<RectTransform> scrollContent;

    void OpenScrollPanel(std::function<void()> callback);
    void CloseScrollPanel(bool destroy, std::function<void()> callback);
    void SetControlActivity(bool activity);

protected:
    void OnDestroy() override;

private:
    void Run(float from, float to, std::function<void()> done);
};

}  // namespace qv
