#pragma once
// The local social network's login dialog: a name field typed on the keyboard, "Log in" and
// "Cancel". Enter logs in, Escape cancels. It works while game time stands still.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class Button;
class Runtime;
class UIText;

class LocalLoginDialog final : public Component {
public:
    static constexpr std::size_t kMaxNameBytes = 40;

    // (typed name, cancelled)
    std::function<void(const std::string&, bool)> onFinished;

    static LocalLoginDialog& Open(Runtime& rt, const std::string& suggestedName, int sortingOrder);

    const std::string& Name() const { return name_; }
    // What the keyboard would do, for tests and scripted runs.
    void Type(const std::string& utf8);
    void Backspace();
    void Submit();
    void Cancel();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool cancelled);
    void Refresh();

    std::string name_;
    Ref<UIText> field_;
    Ref<UIText> hint_;
    bool finished_ = false;
};

// The name as it will be shown: surrounding blanks gone, inner runs of blanks made one, control
// characters dropped.
std::string TidyDisplayName(const std::string& typed);

}  // namespace qv
