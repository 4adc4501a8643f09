#include "levelplay/objects/score_label.h"

#include <cmath>

#include "levelplay/board/game_enums.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/text_renderer.h"
#include "presentation/tween/simple_tween.h"

namespace qv {

namespace {

TextRenderer* AddLabelText(GameObject& g, const std::string& text, Vector3 worldScale) {
    auto* tr = g.AddComponent<TextRenderer>();
    tr->text = text;
    tr->bold = true;
    tr->shadow = true;
    tr->color = Color::White();
    tr->sortingOrder = SortingOrder::MainExplode + 1;
    // The drawer multiplies the font size by the object's scale, which is the bubble's.
    const float sy = std::fabs(worldScale.y);
    tr->fontSize = sy > 1e-4f ? ScoreLabel::kTextHeightUnits / sy : ScoreLabel::kTextHeightUnits;
    return tr;
}

}  // namespace

ScoreLabel* ScoreLabel::CreateFlyer(const std::string& style, int score, Vector3 worldPosition,
                                    Vector3 worldScale) {
    Runtime& rt = Runtime::Current();
    GameObject& g = rt.CreateObject("ScoreLabel");
    g.SetLocalScale(worldScale);
    g.SetPosition(worldPosition);
    auto* label = g.AddComponent<ScoreLabel>();
    label->score = score;
    label->text = std::to_string(score);
    label->style = style;
    Ref<TextRenderer> textRef = AddLabelText(g, label->text, worldScale);
    const Color shadow = textRef->shadowColor;
    SimpleTween::Value(&g, 1.0f, 0.0f, kLifetimeSeconds).SetOnUpdate([textRef, shadow](float alpha) {
        if (!textRef) return;
        textRef->color.a = alpha;
        textRef->shadowColor.a = shadow.a * alpha;
    });
    const Vector3 to = worldPosition + Vector3{0.0f, kRiseUnits, 0.0f};
    Ref<GameObject> ref = &g;
    SimpleTween::Move(&g, worldPosition, to, kLifetimeSeconds).AddCompleteCallBack([ref] {
        if (ref) ref->GetRuntime().Destroy(ref.Get());
    });
    return label;
}

}  // namespace qv
