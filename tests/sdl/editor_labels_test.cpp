// The level editor's labels fit their buttons and texts their boxes, measured with the window's
// own font (SDL's dummy video driver, no display needed).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/edit_command.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/game_events.h"
#include "levelplay/data/level_loader.h"
#include "platform/draw/text_metrics.h"
#include "platform/game_object.h"
#include "platform/memory_prefs.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_text.h"
#include "presentation/editor/editor_session.h"
#include "scenes/editor_scene.h"

namespace qv {
namespace {

// Opens the real editor scene on a small temporary document and measures every visible single-line
// text against the width of its box.
TEST(EditorLabels, EveryLabelFitsItsButtonAndEveryTextItsBox) {
    // The last argument of 0 keeps a driver already chosen in the environment. This must come
    // before the backend is created.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "qv_editor_labels";
    // Clears what an earlier run may have left. Working on a copy keeps the source content
    // untouched.
    fs::remove_all(dir);
    fs::create_directories(dir / "levels");
    fs::copy_file(std::string(QV_SOURCE_CONTENT) + "/levels/level_001.json", dir / "levels/level_001.json");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the document is opened from it.
    std::ofstream(dir / "levels.json") << R"({"levels": ["levels/level_001.json"]})";
    auto catalog = LoadCatalogFile(std::string(QV_SOURCE_CONTENT) + "/catalog.json");
    ASSERT_TRUE(catalog) << catalog.error();
    auto doc = OpenEditorDocument((dir / "levels.json").string(), catalog.value());
    ASSERT_TRUE(doc) << doc.error();
    // Declared before the runtime and so destroyed after it: the scenes are registered with a
    // reference to this session.
    EditorSession session(std::move(doc.value()));

    GameEvents::ClearAll();
    Runtime rt;
    SdlBackendSettings settings;
    settings.hidden = true;
    settings.frameRate = 0;
    std::string error;
    auto backend = SdlBackend::Create(rt, settings, error);
    ASSERT_TRUE(backend) << error;
    rt.SetPrefs(std::make_unique<MemoryPrefs>());
    RegisterEditorScenes(rt, session);
    rt.LoadSceneNow(kEditorSceneIndex);
    for (int i = 0; i < 3; ++i) rt.Step(1.0f / 35.0f);

    TextMetrics& font = backend->Metrics();
    int checked = 0;
    for (UIText* t : rt.FindObjectsOfType<UIText>()) {
        // Wrapped texts are skipped because their width on a single line says nothing about
        // whether they fit.
        if (!t->gameObject().ActiveInHierarchy() || t->text.empty() || t->wrap) continue;
        // Design units throughout: the font drawn at its size in the canvas's own units.
        const TextSize size = font.Measure(t->text, static_cast<int>(std::lround(t->fontSize)), t->bold);
        const Rect box = t->gameObject().GetComponent<RectTransform>()->LocalRect();
        // A button's label keeps a small margin from the button's rounded ends.
        const bool label = t->gameObject().GetComponentInParent<Button>() != nullptr;
        // A label in a box 100 wide may take up 92; a text outside a button may fill its whole
        // box.
        const float room = box.width - (label ? 8.0f : 0.0f);
        EXPECT_LE(static_cast<float>(size.width), room)
            << "'" << t->text << "' (" << t->gameObject().Parent()->Name() << ") is " << size.width
            << " wide in " << box.width;
        ++checked;
    }
    // Guards against a scene that failed to fill: with no texts found, the loop would pass without
    // checking anything.
    EXPECT_GT(checked, 20);
    // The mode is shared by the whole process, so it is put back to Play for tests that run later.
    GameBoard::GMode() = GameMode::Play;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qv
