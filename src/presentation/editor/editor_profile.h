#pragma once
// The board's view of the player while editing: the level being edited and the catalog. Nothing
// is scored or passed in the editor.

#include "levelplay/board/board_services.h"
#include "presentation/editor/editor_session.h"

namespace qv {

class EditorProfile final : public IPlayerProfile {
public:
    explicit EditorProfile(EditorSession* session = nullptr) : session_(session) {}

    int CurrentLevel() const override { return session_ ? session_->LevelIndex() : 0; }
    LevelConstructSet* LcSet() const override { return session_ ? session_->Level() : nullptr; }
    GameObjectsSet* GOSet() const override { return session_ ? &session_->Catalog() : nullptr; }
    void SetAverageScore(int) override {}
    void PassLevel() override {}
    void AddLifes(int) override {}

private:
    EditorSession* session_;
};

}  // namespace qv
