#pragma once
// What sits in a grid cell: the common part of bubbles and overlays. A grid object is a component
// on its own scene object, a child of its cell while it is on the board; its settings are copied
// from its catalog kind when it is created. Each object leaves the board exactly once (collected,
// destroyed by hits, fallen, or removed); the cell lets go of it at once and the animation plays on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/data/object_kinds.h"
#include "platform/component.h"
#include "platform/object_ref.h"

namespace qv {

class GridCell;
class SpriteRenderer;
class TweenSeq;

using Completion = std::function<void()>;
using TargetCollectHandler = std::function<void(int id)>;

class GridObject : public Component {
public:
    ~GridObject() override;

    // Where collected scores go in the current runtime's level (the player profile's AddScore);
    // unset, scores are dropped.
    static std::function<void(int)>& ScoreSink();

    // --- settings (copied from the kind) ---
    std::string GuiObjectImage;
    std::string picture;
    bool withScore = true;
    int id = kUnnumberedId;
    bool canUseAsTarget = false;
    std::string hitEffect;
    std::string collectEffect;

    // --- run-time state ---
    std::shared_ptr<TweenSeq> collectSequence;
    std::shared_ptr<TweenSeq> hitDestroySeq;
    SpriteRenderer* SRenderer() const;
    TargetCollectHandler TargetCollectEvent;

    int ID() const { return id; }
    int Hits() const { return hits_; }
    void SetHits(int hits) { hits_ = hits; }
    bool WithScore() const { return withScore; }
    const std::string& ObjectImage() const { return picture; }
    const std::string& GuiImage() const { return GuiObjectImage.empty() ? picture : GuiObjectImage; }
    const std::string& GuiImageHover() const { return GuiImage(); }

    virtual std::string ToString() const;
    // The base versions do nothing and do not call the completion.
    virtual void ShootAreaCollect(Completion completion, bool showPrivateScore, bool addPrivateScore,
                                  bool decProtection, int privateScore);
    virtual void ShootHit(Completion completion);
    virtual void CancellTweensAndSequences();
    virtual void SetToFront(bool set);
    virtual const std::vector<std::string>* GetProtectionStateImages() const { return nullptr; }
    // Takes the object out of its cell and destroys it at once.
    virtual void Remove();

    // The floating score text over this object; nothing without a label template.
    void InstantiateScoreFlyer(const std::string& labelTemplate, int score);
    void SetAlpha(float a);
    void SetLocalScale(float s);
    void SetLocalScaleX(float s);
    void SetLocalScaleY(float s);

    // The cell this object is the content of, or nullptr once it has left it.
    virtual GridCell* ParentCell() const = 0;

protected:
    void CopyKind(const GridObjectKind& kind);
    void SetSortingOrder(int order);
    void ShowPicture(const std::string& name);
    static void AddScore(int score);
    void OnDestroy() override;

    int hits_ = 0;

private:
    mutable Ref<SpriteRenderer> sRenderer_;
};

}  // namespace qv
