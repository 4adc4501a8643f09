/*
 * Puts tutorial cards between the mission window and the start of play by wrapping the level's
 * popup service. CardPopups forwards its calls to the inner service, but for the mission window it
 * replaces the close continuation with one that runs ShowPending, which hands the original
 * continuation to the card window.
 */
#include "presentation/tutorial/tutorial_popups.h"

#include <utility>

#include "platform/object_ref.h"
#include "platform/template.h"
#include "presentation/tutorial/tutorial_card_window.h"
#include "presentation/tutorial/tutorial_progress.h"

namespace qv {

void TutorialCards::Wrap(IPopups* inner, std::vector<std::string> topics, std::string missionWindow) {
    popups_.inner = inner;
    popups_.owner = this;
    popups_.missionWindow = std::move(missionWindow);
    popups_.pending.clear();
    for (std::string& t : topics)
        if (!TutorialSeen(t)) popups_.pending.push_back(std::move(t));
}

void TutorialCards::CardPopups::ShowPopUp(const Template& window, Continuation onClose) {
    // Without an inner service the continuation still runs, so the flow goes on.
    if (!inner) {
        if (onClose) onClose();
        return;
    }
    if (window.name != missionWindow || pending.empty()) {
        inner->ShowPopUp(window, std::move(onClose));
        return;
    }
    // The cards go between the mission window and the start of play.
    Ref<TutorialCards> self(owner);
    // The Ref covers this component being gone when the window closes; play then starts without
    // cards.
    inner->ShowPopUp(window, [self, onClose = std::move(onClose)] {
        if (TutorialCards* cards = self.Get())
            cards->ShowPending(onClose);
        else if (onClose)
            onClose();
    });
}

void TutorialCards::ShowPending(Continuation then) {
    TutorialCardSettings s;
    // Emptying the list means a second mission window shows no cards again.
    s.topics = std::exchange(popups_.pending, {});
    s.onClose = then;
    if (!OpenTutorialCards(GetRuntime(), s) && then) then();
}

void TutorialCards::CardPopups::ShowPopUpByDescription(const std::string& description) {
    if (inner) inner->ShowPopUpByDescription(description);
}

GameObject* TutorialCards::CardPopups::CreateWindow(const Template& window) {
    return inner ? inner->CreateWindow(window) : nullptr;
}

}  // namespace qv
