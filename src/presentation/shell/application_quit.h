#pragma once
// Leaves the game: from a quit button, or when the back (Escape) key goes down.

#include "platform/component.h"

namespace qv {

class ApplicationQuit final : public Component {
public:
    void Quit();

protected:
    void Update() override;
};

}  // namespace qv
