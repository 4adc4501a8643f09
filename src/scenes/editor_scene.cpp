/*
 * Puts the level editor's scene together in code and returns its main parts. Shared state comes
 * first (game mode, level context, bubble behaviours), then camera, background, input and board,
 * then the editor component, and last the panel and the question windows. The order matters: the
 * background is sized from the camera, the board is pointed at services created just before it,
 * and the panel's builders take the editor with its fields already filled.
 */
#include "scenes/editor_scene.h"

#include "levelplay/behaviours/bubble_behaviours.h"
#include "levelplay/board/game_board.h"
#include "levelplay/board/level_context.h"
#include "levelplay/board/touch_pad_state.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_image.h"
#include "presentation/editor/editor_mission_fields.h"
#include "presentation/editor/editor_palette.h"
#include "presentation/editor/editor_profile.h"
#include "presentation/editor/editor_toolbar.h"
#include "presentation/editor/level_editor.h"
#include "presentation/popups/gui_controller.h"
#include "presentation/ui/ui_touch_bridge.h"
#include "presentation/windows/window_templates.h"
#include "toolkit/touch/touch_pad.h"

namespace qv {

namespace {

// The plain services the board talks to, for as long as the scene lives.
class EditorSceneServices final : public Component {
public:
    // The board is given the addresses of both fields, so they sit in a component on the board's
    // own object.
    EditorProfile profile;
    TouchPadState touchState;
};

constexpr Vector2 kDesign{720.0f, 1280.0f};
constexpr float kPanelHeight = 420.0f;
const Color kPanelColor{0.05f, 0.07f, 0.16f, 0.88f};

// The editor in scene must already be set, as the three builders dereference it.
void BuildPanel(Runtime& rt, EditorScene& scene) {
    // The 10 here stays below the 50 of the windows canvas, which has to cover this panel.
    scene.canvas = &CreateCanvas(rt, "EditorPanel", 10);
    scene.canvas->referenceResolution = kDesign;
    RectTransform& panel = CreateUIElement(rt, "Panel", scene.canvas->gameObject());
    // An offset of half the height, 210 of 420, rests the panel's lower edge on the bottom of the
    // canvas.
    panel.Anchor({0.5f, 0.0f}, {kDesign.x, kPanelHeight}, {0.0f, kPanelHeight / 2.0f});
    // The panel takes the presses on it, so a click on a button never paints the cell beneath.
    panel.gameObject().AddComponent<UIImage>()->color = kPanelColor;
    BuildEditorPalette(rt, panel.gameObject(), *scene.editor);
    BuildEditorMissionFields(rt, panel.gameObject(), *scene.editor);
    BuildEditorToolbar(rt, panel.gameObject(), *scene.editor);
}

}  // namespace

EditorScene BuildEditorScene(Runtime& rt, const EditorSceneConfig& config) {
    EditorScene scene;
    // The board edits; nothing of a level played before (its subscribers, counts) reaches it.
    GameBoard::GMode() = GameMode::Edit;
    LevelContext::Begin(rt);
    // Bubble kinds name their behaviours; these give the names meaning, as in the level.
    RegisterSpecialBubbles();

    GameObject& cam = rt.CreateObject("Main Camera");
    scene.camera = cam.AddComponent<Camera>();
    scene.camera->orthographicSize = config.viewHalfHeight;

    GameObject& bg = rt.CreateObject("BackGround");
    auto* bgRenderer = bg.AddComponent<SpriteRenderer>();
    bgRenderer->sortingOrder = -100;
    // Fills the camera's view: a half height of 5 and an aspect of 0.5625 give 5.625 by 10. The
    // aspect is read once, here, after the camera exists.
    bgRenderer->size = {config.viewHalfHeight * 2.0f * scene.camera->Aspect(), config.viewHalfHeight * 2.0f};

    GameObject& container = rt.CreateObject("GridContainer");

    GameObject& events = rt.CreateObject("EventSystem");
    events.AddComponent<UIEventSystem>();
    events.AddComponent<UITouchBridge>();
    GameObject& padObj = rt.CreateObject("TouchPad");
    scene.touchPad = padObj.AddComponent<TouchPad>();

    GameObject& boardObj = rt.CreateObject("GameBoard");
    auto* services = boardObj.AddComponent<EditorSceneServices>();
    // Assigning into the component's field fills the profile in place, at the address the board is
    // given below.
    services->profile = EditorProfile(config.session);
    scene.board = boardObj.AddComponent<GameBoard>();
    scene.board->GridContainer = &container;
    scene.board->backGround = bgRenderer;
    scene.board->profile = &services->profile;
    scene.board->touchPad = &services->touchState;

    GameObject& editorObj = rt.CreateObject("LevelEditor");
    scene.editor = editorObj.AddComponent<LevelEditor>();
    scene.editor->session = config.session;
    scene.editor->board = scene.board;
    // Two different things are called touchPad: the editor gets the TouchPad component, while the
    // board got the TouchPadState from its services.
    scene.editor->touchPad = scene.touchPad;
    scene.editor->onTestPlay = config.onTestPlay;
    scene.editor->onLeave = config.onLeave;

    BuildPanel(rt, scene);
    // Questions (leaving the editor) come up over the panel.
    Canvas& windows = CreateCanvas(rt, "EditorWindows", 50);
    auto* gui = windows.gameObject().AddComponent<GuiController>();
    gui->messageTemplate = MessageWindowTemplate();
    // The result only refers to objects created through rt, so copying or dropping it leaves the
    // scene as it is.
    return scene;
}

}  // namespace qv
