#include "levelplay/objects/score_label.h"

#include "platform/game_object.h"
#include "platform/runtime.h"
#include "presentation/tween/simple_tween.h"

namespace qv {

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
    const Vector3 to = worldPosition + Vector3{0.0f, kRiseUnits, 0.0f};
    Ref<GameObject> ref = &g;
    SimpleTween::Move(&g, worldPosition, to, kLifetimeSeconds).AddCompleteCallBack([ref] {
        if (ref) ref->GetRuntime().Destroy(ref.Get());
    });
    return label;
}

}  // namespace qv
