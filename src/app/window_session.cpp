/*
 * Opens an SDL window and shows either a small playable-looking board or a sheet of all known
 * sprites, until the window closes, a quit is requested or a time limit passes. RunWindowSession
 * sets up the runtime, the back end, the audio device and the art in that order, builds one of the
 * two scenes, and then steps the runtime once a frame. The audio device and the sprite provider
 * are reached through global pointers, which are cleared before the local objects behind them go
 * away. Without SDL, only a stub that reports the lack of a window is built.
 */
#include "app/window_session.h"

#include <cstdio>

#if QV_HAVE_SDL
#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "art/palette.h"
#include "art/sounds.h"
#include "art/sprite_library.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_lookup.h"
#include "platform/sprite_renderer.h"
#include "platform/text_renderer.h"
#endif

namespace qv {

#if QV_HAVE_SDL

namespace {

constexpr float kViewHalfHeight = 5.0f;
constexpr float kBubble = 0.6f;  // diameter in world units
constexpr int kColumns = 9;
constexpr int kRows = 8;

// The sprite's name also becomes the object's name. `pos` is not an offset from the parent:
// overlays pass the very position of the bubble they belong to.
SpriteRenderer* AddSprite(Runtime& rt, SpriteLibrary& art, const std::string& sprite, Vector3 pos,
                          Vector2 size, int order, GameObject* parent = nullptr) {
    GameObject& go = rt.CreateObject(sprite, parent);
    go.SetPosition(pos);
    auto* sr = go.AddComponent<SpriteRenderer>();
    sr->sprite = art.FindSprite(sprite);
    sr->size = size;
    sr->sortingOrder = order;
    return sr;
}

TextRenderer* AddText(Runtime& rt, const std::string& text, Vector3 pos, float size, Color color, int order) {
    GameObject& go = rt.CreateObject("text");
    go.SetPosition(pos);
    auto* tr = go.AddComponent<TextRenderer>();
    tr->text = text;
    tr->fontSize = size;
    tr->bold = true;
    tr->color = color;
    tr->sortingOrder = order;
    return tr;
}

// Pops a bubble under the pointer, with a sound.
class DemoPopper final : public Component {
public:
    std::vector<Ref<GameObject>> bubbles;
    SoundClipPtr pop;

protected:
    // A click hides at most one bubble, as the loop ends at the first hit. The radius is 0.3
    // units, and neighbouring centres are 0.6 apart, so two bubbles do not compete for the same
    // point.
    void Update() override {
        Input& in = GetRuntime().GetInput();
        Camera* cam = Camera::Main();
        if (!cam || !in.GetMouseButtonDown(0)) return;
        Vector3 w = cam->ScreenToWorldPoint(in.MousePosition());
        for (auto& b : bubbles) {
            if (b && b->ActiveSelf() && Vector2::Distance(b->Position().XY(), w.XY()) < kBubble * 0.5f) {
                b->SetActive(false);
                GetAudioDevice().Play(pop, 0.8f);
                return;
            }
        }
    }
};

void BuildDemoScene(Runtime& rt, SpriteLibrary& art, SoundLibrary& sounds, int theme) {
    GameObject& camGo = rt.CreateObject("Main Camera");
    auto* cam = camGo.AddComponent<Camera>();
    cam->orthographicSize = kViewHalfHeight;
    cam->backgroundColor = Color::Hex(0x10142A);
    // Half the width of a 9:16 portrait view: 5 * 9 / 16 = 2.8125 units.
    float halfW = kViewHalfHeight * 9.0f / 16.0f;

    AddSprite(rt, art, "background_" + std::to_string(theme), {0, 0}, {2 * halfW, 2 * kViewHalfHeight}, -100);
    AddSprite(rt, art, "wall", {-halfW + 0.09f, 0}, {0.18f, 2 * kViewHalfHeight}, 5);
    auto* right = AddSprite(rt, art, "wall", {halfW - 0.09f, 0}, {0.18f, 2 * kViewHalfHeight}, 5);
    right->flipX = true;
    float top = kViewHalfHeight - 1.1f;
    AddSprite(rt, art, "ceiling", {0, top + 0.28f}, {2 * halfW, 0.22f}, 6);

    auto* popper = rt.CreateObject("popper").AddComponent<DemoPopper>();
    popper->pop = sounds.FindSound("pop");
    // 0.866 is about half the square root of 3, the row distance at which bubbles shifted by half
    // a diameter just touch: 0.6 * 0.866 = 0.52 units.
    float rowStep = kBubble * 0.866f;
    for (int r = 0; r < kRows; ++r) {
        int cols = (r % 2 == 0) ? kColumns : kColumns - 1;
        // Even rows hold 9 bubbles from x = -2.4 to 2.4; odd rows hold 8 and start half a bubble
        // further right, from -2.1 to 2.1.
        float x0 =
            -(static_cast<float>(kColumns) - 1) * kBubble * 0.5f + (r % 2 == 0 ? 0.0f : kBubble * 0.5f);
        for (int c = 0; c < cols; ++c) {
            Vector3 p{x0 + static_cast<float>(c) * kBubble, top - static_cast<float>(r) * rowStep};
            // One random number decides everything about the cell: colour shift, stone, ice, chain
            // and star. The ranges for stone and ice do not overlap those for a random chain or
            // star, so only the fixed chains can land on a stone or ice bubble.
            int pick = static_cast<int>(rt.Rng().Range(0, 100));
            // Integer division makes patches two rows high and three columns wide, and a pick
            // under 30 moves a bubble on to the next colour. Row 4, column 7 with a pick of 10
            // gives 2 + 2 + 1 = 5, so "bubble_5".
            std::string name = "bubble_" + std::to_string((r / 2 + c / 3 + (pick < 30 ? 1 : 0)) % 6);
            if (pick > 94) name = "stone";
            if (pick > 90 && pick <= 94) name = r % 2 ? "ice_1" : "ice";
            auto* sr = AddSprite(rt, art, name, p, {kBubble, kBubble}, 10);
            // The popper holds references to the bubbles only. Chains and stars are children of
            // their bubble, so they disappear with it when it is hidden.
            popper->bubbles.emplace_back(&sr->gameObject());
            // A couple of fixed chains, so every run shows one.
            if ((pick >= 3 && pick < 6) || (r == 2 && c == 1) || (r == 5 && c == 6))
                AddSprite(rt, art, "overlay_chain", p, {kBubble, kBubble}, 13, &sr->gameObject());
            if (pick >= 6 && pick < 9)
                AddSprite(rt, art, "overlay_star", p, {kBubble, kBubble}, 13, &sr->gameObject());
        }
    }

    // Launcher, next bubble and the aiming line.
    Vector3 launcher{0, -kViewHalfHeight + 1.6f};
    AddSprite(rt, art, "bubble_1", launcher, {kBubble, kBubble}, 20);
    AddSprite(rt, art, "bubble_3", launcher + Vector3{-1.1f, -0.35f}, {kBubble * 0.75f, kBubble * 0.75f}, 20);
    // Normalized, so that the 0.38 steps below are distances in world units.
    Vector2 dir = Vector2{0.22f, 1.0f}.Normalized();
    constexpr int kDots = 10;
    // Nine dots sit at 0.38 to 3.42 units from the launcher; the tenth step, at 3.8, is left for
    // the selector.
    for (int i = 1; i < kDots; ++i) {
        Vector3 p = launcher + Vector3(dir * (0.38f * static_cast<float>(i)));
        auto* dot = AddSprite(rt, art, "aim_dot", p, {0.13f, 0.13f}, 30);
        dot->color = Palette::BubbleColor(1);
        // Lightens the bubble colour just assigned: a channel of 0 becomes 0.7 and a channel of 1
        // stays 1. The assignment reads the old channels, so the line before it must stay first.
        dot->color = {0.7f + 0.3f * dot->color.r, 0.7f + 0.3f * dot->color.g, 0.7f + 0.3f * dot->color.b,
                      0.9f};
    }
    AddSprite(rt, art, "selector", launcher + Vector3(dir * (0.38f * kDots)), {kBubble, kBubble}, 31);

    for (auto [text, x, color] :
         {std::tuple{"Level 1", -1.5f, Color::White()}, std::tuple{"12 340", 1.45f, Color::Hex(0xFFD27A)}}) {
        AddText(rt, text, {x, kViewHalfHeight - 0.47f}, 0.4f, color, 41)->shadow = true;
    }
    AddSprite(rt, art, "button", {1.7f, -kViewHalfHeight + 0.6f}, {1.6f, 0.65f}, 40);
    AddText(rt, "Moves 25", {1.7f, -kViewHalfHeight + 0.63f}, 0.24f, Color::White(), 41)->shadow = true;
}

// Every picture in a grid over the chosen background, each with its name.
void BuildArtSheet(Runtime& rt, SpriteLibrary& art, int theme) {
    GameObject& camGo = rt.CreateObject("Main Camera");
    auto* cam = camGo.AddComponent<Camera>();
    cam->orthographicSize = kViewHalfHeight;
    float halfW = kViewHalfHeight * 9.0f / 16.0f;
    AddSprite(rt, art, "background_" + std::to_string(theme), {0, 0}, {2 * halfW, 2 * kViewHalfHeight}, -100);
    const auto& names = SpriteLibrary::KnownNames();
    constexpr int kPerRow = 4;
    constexpr float kCell = 1.3f;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Filled row by row: index 5 is column 1 of row 1, centred at x = -0.65 and y = 2.9. The
        // 1.5 is the middle of columns 0 to 3 and centres the grid.
        int col = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
        Vector3 p{(static_cast<float>(col) - 1.5f) * kCell,
                  kViewHalfHeight - 0.8f - static_cast<float>(row) * kCell};
        SpritePtr s = art.FindSprite(names[i]);
        Vector2 size = s->SizeInUnits();
        // Scales the longer side to one unit and keeps the proportions, so a 2 by 0.5 picture is
        // shown as 1 by 0.25. That leaves room for the name inside the 1.3 unit cell.
        float fit = 1.0f / std::max(size.x, size.y);
        AddSprite(rt, art, names[i], p, size * fit, 0);
        AddText(rt, names[i], p + Vector3{0, -0.58f}, 0.16f, Color::White(), 5)->bold = false;
    }
}

}  // namespace

int RunWindowSession(const WindowSessionOptions& opts) {
    Runtime rt;
    SdlBackendSettings bs;
    bs.designWidth = opts.width;
    bs.designHeight = opts.height;
    bs.frameRate = opts.frameRate;
    bs.fullscreen = opts.fullscreen;
    std::string error;
    auto backend = SdlBackend::Create(rt, bs, error);
    // Nothing global has been set at this point, so an early return needs no clean-up.
    if (!backend) {
        std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<AudioDevice> audio =
        opts.sound ? CreateSdlAudioDevice() : std::make_unique<SilentAudioDevice>();
    // Only a raw pointer is handed over; `audio` remains the owner and has to outlive its use as
    // the global device.
    SetAudioDevice(audio.get());

    SpriteLibrary art(ArtSettings{.colorBlindSymbols = opts.colorBlindSymbols});
    art.Install();
    SoundLibrary sounds;
    if (opts.artSheet) {
        BuildArtSheet(rt, art, opts.backgroundTheme);
    } else {
        BuildDemoScene(rt, art, sounds, opts.backgroundTheme);
    }
    audio->Play(sounds.FindSound("music"), 0.35f, true);

    int status = 0;
    // An empty path means no screenshot is wanted, which is treated as one already taken.
    bool shotTaken = opts.screenshotPath.empty();
    while (!rt.QuitRequested()) {
        if (!backend->BeginFrame(rt)) break;
        rt.Step(backend->FrameTime());
        double now = rt.GetTime().unscaledTime;
        // Taken after the step and before EndFrame, on the first frame at or past the requested
        // time. The flag is set before saving, so a failure is not retried; it sets the exit
        // status to 1 and the session runs on.
        if (!shotTaken && now >= opts.screenshotAfter) {
            shotTaken = true;
            if (backend->SaveScreenshot(opts.screenshotPath, error)) {
                std::printf("screenshot: %s\n", opts.screenshotPath.c_str());
            } else {
                std::fprintf(stderr, "qvbubbles: %s\n", error.c_str());
                status = 1;
            }
        }
        backend->EndFrame(rt);
        // A negative quitAfter means no time limit. The test follows the screenshot, so a shot due
        // at the same moment as the end is still taken.
        if (opts.quitAfter >= 0 && now >= opts.quitAfter) break;
    }
    audio->StopAll();
    // Both globals are cleared while `audio` and `art` still exist, so nothing is left pointing at
    // them once the function returns.
    SetAudioDevice(nullptr);
    SetSpriteProvider(nullptr);
    return status;
}

#else

// Keeps the same signature, so callers need no condition of their own; the status 1 matches a
// window that could not be opened.
int RunWindowSession(const WindowSessionOptions&) {
    std::fprintf(stderr, "qvbubbles: this build has no window back end (built without SDL)\n");
    return 1;
}

#endif

}  // namespace qv
