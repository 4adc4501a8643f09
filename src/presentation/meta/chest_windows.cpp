/*
 * Runs the chest windows and the show of their rewards. RefreshWindow picks a reward line, and
 * Open_Click starts the opening, then empties the chest and gives that line's reward straight
 * away. The opening is a sequence that squashes the picture, lets it spring back, swaps in the
 * opened sprite and finally calls Show on the same line. A flag in the line carries the fact that
 * the reward was already given from the click to the show. Derived windows add only their logging
 * and how their chest is emptied.
 */
#include "presentation/meta/chest_windows.h"

#include "platform/game_object.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "progression/analytics_log.h"
#include "progression/chests/level_chest_controller.h"
#include "progression/chests/star_chest_controller.h"
#include "toolkit/tween/simple_tween.h"
#include "toolkit/tween/tween_ext.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

namespace {
const Vector3 kOne{1.0f, 1.0f, 1.0f};
const Vector3 kZero{0.0f, 0.0f, 0.0f};
}  // namespace

// ---------------------------------------------------------------- reward line

void StarChestLine::Start() {
    // Items stay hidden until AnimateRewardItem turns each one on in its turn.
    for (const RewardObject& r : rewardObjects)
        if (GameObject* item = r.item.Get()) item->SetActive(false);
}

float StarChestLine::ShowDuration() const {
    // With three items this is 2.5 + 2 * 3 = 8.5 seconds. The last item starts at 0.5 + 2 * 2 =
    // 4.5 and reaches its shelf about 1.6 seconds later, so the full row stays in view before the
    // callback.
    return rewardObjects.empty() ? 0.0f
                                 : kEndAfterItems + kItemInterval * static_cast<float>(rewardObjects.size());
}

void StarChestLine::ApplyReward() {
    ApplyRewardEvent();
    rewardGiven_ = true;
}

void StarChestLine::Show(std::function<void()> callback) {
    // Reads and clears the flag in one step: a reward given at the click is not given twice, and a
    // later Show without ApplyReward gives its own. This comes before the empty check, so a line
    // without items still pays.
    if (!std::exchange(rewardGiven_, false)) ApplyRewardEvent();
    if (rewardObjects.empty()) {
        if (callback) callback();
        return;
    }
    for (std::size_t k = 0; k < rewardObjects.size(); ++k)
        AnimateRewardItem(rewardObjects[k].item.Get(), rewardObjects[k].shelf.Get(),
                          kFirstItemDelay + kItemInterval * static_cast<float>(k), nullptr);
    // The end is timed by the whole show and not by the items' own callbacks, so an entry without
    // an item does not hold it up.
    TweenExt::DelayAction(&gameObject(), ShowDuration(), std::move(callback));
}

void StarChestLine::AnimateRewardItem(GameObject* item, GameObject* shelf, float delay,
                                      std::function<void()> callback) {
    if (!item) {
        if (callback) callback();
        return;
    }
    // Both objects may be destroyed during the waits below, so the callbacks hold Refs and look
    // them up again each time.
    Ref<GameObject> it(item);
    Ref<GameObject> to(shelf);
    TweenExt::DelayAction(&gameObject(), delay, [it, to, callback] {
        GameObject* i = it.Get();
        if (!i) return;
        i->SetActive(true);
        SimpleTween::Value(i, kZero, Vector3{1.5f, 1.5f, 1.5f}, 0.5f)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetOnUpdate([it](Vector3 s) {
                if (GameObject* g = it.Get()) g->SetLocalScale(s);
            });
        // Counted from the moment the item appears: 0.5 seconds of growing, then about 1 second at
        // rest at 1.5 times its size before it flies off.
        TweenExt::DelayAction(i, 1.5f, [it, to, callback] {
            GameObject* g = it.Get();
            GameObject* shelfObject = to.Get();
            if (!g || !shelfObject) {
                // With no shelf to fly to, the item stays where it is and only returns to normal
                // size.
                if (g) g->SetLocalScale(kOne);
                if (callback) callback();
                return;
            }
            SimpleTween::Move(g, g->Position(), shelfObject->Position(), 0.1f)
                .AddCompleteCallBack([it, callback] {
                    if (GameObject* done = it.Get()) done->SetLocalScale(kOne);
                    if (callback) callback();
                });
        });
    });
}

// ---------------------------------------------------------------- windows

void ChestWindowController::RefreshWindow() {
    // Chosen once per refresh and kept in rIndex, so the line that pays at the click is also the
    // line shown later. With no lines the index is 0, which ChosenLine turns into nullptr.
    rIndex = chestLines.empty() ? 0 : Rnd::Range(0, static_cast<int>(chestLines.size()));
}

StarChestLine* ChestWindowController::ChosenLine() const {
    if (rIndex < 0 || rIndex >= static_cast<int>(chestLines.size())) return nullptr;
    return chestLines[static_cast<std::size_t>(rIndex)].Get();
}

void ChestWindowController::Open_Click() {
    // The line's Show comes only after the opening tweens, by which time ApplyReward below has set
    // its flag. Without a chest picture Open returns early and shows nothing, but the reward is
    // still given.
    Open(nullptr);
    {
        // The emptied chest and its reward are saved as one, at the click: the opening that
        // follows only shows what was given.
        PrefsBatch batch;
        ChangeCounter();
        if (StarChestLine* line = ChosenLine()) line->ApplyReward();
    }
    SetControlActivity(false);
    OpenChestEvent();
}

void ChestWindowController::Open(std::function<void()> callback) {
    BeforeOpen();
    GameObject* picture = chest.Get();
    if (!picture) {
        if (callback) callback();
        return;
    }
    // Hidden until the first tween sets its scale.
    picture->SetLocalScale(kZero);
    GameObject* owner = &gameObject();
    Ref<GameObject> pic(picture);
    Ref<ChestWindowController> self(this);
    auto scaleOf = [pic](Vector3 s) {
        if (GameObject* p = pic.Get()) p->SetLocalScale(s);
    };
    TweenSeq seq;
    seq.Add([owner, scaleOf](std::function<void()> done) {
        SimpleTween::Value(owner, kOne, Vector3{1.5f, 0.5f, 1.0f}, 0.1f)
            .SetOnUpdate(scaleOf)
            .AddCompleteCallBack(done);
    });
    // The field move is copied when the sequence is built. The drop takes 0.15 seconds and runs
    // beside the 0.25 second bounce; only the bounce calls done, so the sequence waits for the
    // longer of the two.
    seq.Add([owner, pic, scaleOf, drop = move](std::function<void()> done) {
        if (drop) {
            SimpleTween::Value(owner, 0.0f, 5.0f, 0.15f).SetOnUpdate([pic](float v) {
                GameObject* p = pic.Get();
                if (auto* r = p ? p->GetComponent<RectTransform>() : nullptr) r->anchoredPosition.y -= v;
            });
        }
        SimpleTween::Value(owner, Vector3{1.55f, 0.5f, 1.0f}, kOne, 0.25f)
            .SetEase(EaseAnim::EaseOutBounce)
            .SetOnUpdate(scaleOf)
            .AddCompleteCallBack(done);
    });
    seq.Add([self](std::function<void()> done) {
        ChestWindowController* w = self.Get();
        if (w && w->chestImage && w->openedChest) w->chestImage->sprite = w->openedChest;
        done();
    });
    // The line is looked up when the step runs. If the window or the line is gone, done is called
    // at once so that the sequence still finishes.
    seq.Add([self](std::function<void()> done) {
        ChestWindowController* w = self.Get();
        StarChestLine* line = w ? w->ChosenLine() : nullptr;
        if (line)
            line->Show(done);
        else
            done();
    });
    seq.OnComplete(std::move(callback));
    seq.Start();
}

void ChestWindowController::ScaleOut(std::function<void()> callback, float delay) {
    GameObject* picture = chest.Get();
    if (!picture) {
        if (callback) callback();
        return;
    }
    // Set at once and not by the tween, so the picture is already out of sight during the delay.
    picture->SetLocalScale(kZero);
    Ref<GameObject> pic(picture);
    SimpleTween::Value(&gameObject(), kZero, kOne, 0.5f)
        .SetDelay(delay)
        .SetEase(EaseAnim::EaseOutBounce)
        .SetOnUpdate([pic](Vector3 s) {
            if (GameObject* p = pic.Get()) p->SetLocalScale(s);
        })
        .AddCompleteCallBack(std::move(callback));
}

void LevelChestWindowController::BeforeOpen() {
    Analytics::LogEvent(analytics, "Level_Chest_Claim", {{"LevelChestClaim", "ClaimChest"}});
}

// Called inside Open_Click's batch, so the move to the next target is saved together with the
// reward.
void LevelChestWindowController::ChangeCounter() {
    if (LevelChestController* c = LevelChestController::Instance()) c->SetNextTarget();
}

void StarChestWindowController::ChangeCounter() {
    if (StarChestController* c = StarChestController::Instance()) c->ResetData();
}

}  // namespace qv
