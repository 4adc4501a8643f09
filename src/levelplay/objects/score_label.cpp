/*
 * Builds short-lived floating text for scores and captions. Both public makers fill a LabelLook
 * and hand it to MakeLabel, which starts a fade and a rise of equal length. The end of the rise
 * destroys the object, so the returned pointer must not be used after that.
 */
#include "levelplay/objects/score_label.h"

#include <cmath>

#include "levelplay/board/game_enums.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/text_renderer.h"
#include "toolkit/tween/simple_tween.h"

namespace qv {

namespace {

// The makers name these members in designated initialisers, which must follow the declaration
// order.
struct LabelLook {
    std::string text;
    Vector3 worldPosition;
    Vector3 worldScale{1.0f, 1.0f, 1.0f};
    float textHeight = ScoreLabel::kTextHeightUnits;
    float rise = ScoreLabel::kRiseUnits;
    float seconds = ScoreLabel::kLifetimeSeconds;
    Color color = Color::White();
};

ScoreLabel* MakeLabel(const LabelLook& look) {
    Runtime& rt = Runtime::Current();
    GameObject& g = rt.CreateObject("ScoreLabel");
    g.SetLocalScale(look.worldScale);
    g.SetPosition(look.worldPosition);
    auto* label = g.AddComponent<ScoreLabel>();
    label->text = look.text;
    auto* tr = g.AddComponent<TextRenderer>();
    tr->text = look.text;
    tr->bold = true;
    tr->shadow = true;
    tr->color = look.color;
    tr->sortingOrder = SortingOrder::MainExplode + 1;
    // The drawer multiplies the font size by the object's scale, which is the bubble's.
    const float sy = std::fabs(look.worldScale.y);
    // Dividing by the scale cancels the drawer's multiplication: a height of 0.3 at scale 0.5
    // gives a font size of 0.6, drawn at 0.3. Near-zero scales skip the division.
    tr->fontSize = sy > 1e-4f ? look.textHeight / sy : look.textHeight;
    Ref<TextRenderer> textRef = tr;
    const Color shadow = tr->shadowColor;
    const float opaque = look.color.a;
    // The tween's factor multiplies the starting alphas, so a colour that starts at 0.8 stands at
    // 0.4 when the factor is 0.5.
    SimpleTween::Value(&g, 1.0f, 0.0f, look.seconds).SetOnUpdate([textRef, shadow, opaque](float alpha) {
        if (!textRef) return;
        textRef->color.a = opaque * alpha;
        textRef->shadowColor.a = shadow.a * alpha;
    });
    const Vector3 to = look.worldPosition + Vector3{0.0f, look.rise, 0.0f};
    Ref<GameObject> ref = &g;
    // The reference is tested because the object may have been destroyed before the tween
    // completes.
    SimpleTween::Move(&g, look.worldPosition, to, look.seconds).AddCompleteCallBack([ref] {
        if (ref) ref->GetRuntime().Destroy(ref.Get());
    });
    return label;
}

}  // namespace

ScoreLabel* ScoreLabel::CreateFlyer(const std::string& style, int score, Vector3 worldPosition,
                                    Vector3 worldScale) {
    ScoreLabel* label =
        MakeLabel({.text = std::to_string(score), .worldPosition = worldPosition, .worldScale = worldScale});
    label->score = score;
    label->style = style;
    return label;
}

ScoreLabel* ScoreLabel::CreateCaption(const std::string& text, Vector3 worldPosition, Color color) {
    // Larger and slower than a score, so the name can be read before it fades.
    return MakeLabel({.text = text,
                      .worldPosition = worldPosition,
                      .textHeight = kCaptionHeightUnits,
                      .rise = 0.9f,
                      .seconds = kCaptionSeconds,
                      .color = color});
}

}  // namespace qv
