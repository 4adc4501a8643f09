/*
 * Keeps a set of distinct cells in two forms: in insertion order for collecting, and sorted by
 * address for quick membership tests. Add, Remove and Clear change both together, so code that
 * edits the public list directly would make Contain wrong. To collect, each cell is wrapped in a
 * step that takes a done callback, and the steps run in a parallel tween or in a sequence of
 * parallel waves.
 */
#include "levelplay/collect/cells_group.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "levelplay/grid/grid_cell.h"
#include "platform/object_ref.h"
#include "toolkit/tween/parallel_tween.h"
#include "toolkit/tween/tween_seq.h"

namespace qv {

bool CellsGroup::Contain(const GridCell* cell) const {
    return cell && std::binary_search(members_.begin(), members_.end(), cell, std::less<const GridCell*>{});
}

void CellsGroup::Clear() {
    cells.clear();
    members_.clear();
    lastAddedCell = nullptr;
}

void CellsGroup::Add(GridCell* cell) {
    if (!cell) return;
    // std::less orders pointers to unrelated objects, which a plain < does not promise. Contain
    // and Remove must search with this same order.
    auto at = std::lower_bound(members_.begin(), members_.end(), cell, std::less<const GridCell*>{});
    if (at != members_.end() && *at == cell) return;
    members_.insert(at, cell);
    cells.push_back(cell);
    lastAddedCell = cell;
}

void CellsGroup::AddRange(const std::vector<GridCell*>& list) {
    for (GridCell* c : list) Add(c);
}

void CellsGroup::Remove(GridCell* cell) {
    if (!cell) return;
    auto at = std::lower_bound(members_.begin(), members_.end(), cell, std::less<const GridCell*>{});
    if (at == members_.end() || *at != cell) return;
    members_.erase(at);
    std::erase(cells, cell);
}

void CellsGroup::Remove(const std::vector<GridCell*>& list) {
    for (GridCell* c : list) Remove(c);
}

bool CellsGroup::ContainAny(std::span<GridCell* const> list) const {
    for (GridCell* c : list) {
        if (Contain(c)) return true;
    }
    return false;
}

void CellsGroup::ShootCollect(int privateScore, bool sequenced, std::function<void()> completion) {
    // Cells are held weakly: a cell gone by the time its turn comes just lets the next one start.
    std::vector<Ref<GridCell>> refs(cells.begin(), cells.end());
    // Builds the step of one cell. The bubble's score is shown but not added here, and protection
    // is decreased; the cell takes over done and calls it itself, at once when it holds no bubble.
    auto collectStep = [privateScore](Ref<GridCell> cell) {
        return [cell, privateScore](std::function<void()> done) {
            if (GridCell* c = cell.Get())
                c->CollectShootAreaObject(std::move(done), true, false, true, privateScore);
            else
                done();
        };
    };
    if (sequenced) {
        // The cells go one after another in collection order; a large area goes in as many waves
        // of neighbouring cells instead, so a big burst ripples as quickly as a small one and the
        // next shot is not kept waiting.
        const std::size_t n = refs.size();
        // The integer bounds w * n / waves cover each cell exactly once and leave no wave empty.
        // With 10 cells and 6 waves the bounds are 0, 1, 3, 5, 6, 8, 10, so the waves hold 1, 2,
        // 2, 1, 2 and 2 cells. An empty group gives no waves, and only the completion step below
        // runs.
        const std::size_t waves = std::min(n, kMaxCollectWaves);
        auto seq = std::make_shared<TweenSeq>();
        for (std::size_t w = 0; w < waves; ++w) {
            std::vector<Ref<GridCell>> wave(refs.begin() + static_cast<std::ptrdiff_t>(w * n / waves),
                                            refs.begin() + static_cast<std::ptrdiff_t>((w + 1) * n / waves));
            seq->Add([wave = std::move(wave), collectStep](std::function<void()> done) {
                auto par = std::make_shared<ParallelTween>();
                for (const Ref<GridCell>& r : wave) par->Add(collectStep(r));
                par->Start(std::move(done));
            });
        }
        // The completion is the last step of the sequence, so it runs after the last wave has
        // reported done.
        seq->Add([completion = std::move(completion)](std::function<void()> done) {
            if (completion) completion();
            done();
        });
        seq->Start();
        return;
    }
    auto par = std::make_shared<ParallelTween>();
    for (const Ref<GridCell>& r : refs) par->Add(collectStep(r));
    par->Start(std::move(completion));
}

void CellsGroup::FallDownCollect(int privateScore, std::function<void()> completion) {
    if (cells.empty()) {
        if (completion) completion();
        return;
    }
    auto par = std::make_shared<ParallelTween>();
    for (GridCell* cell : cells) {
        Ref<GridCell> ref = cell;
        // Unlike a shot area, a falling bubble both shows its score and adds it.
        par->Add([ref, privateScore](std::function<void()> done) {
            if (GridCell* c = ref.Get())
                c->CollectFalledDown(std::move(done), true, true, privateScore);
            else
                done();
        });
    }
    par->Start(std::move(completion));
}

void CellsGroup::ShowTargetSelector(bool select) {
    for (GridCell* c : cells) c->ShowTargetSelector(select);
}

std::string CellsGroup::ToString() const {
    std::string s;
    for (GridCell* c : cells) s += c->ToString();
    return s;
}

void MatchGroup::Merge(const CellsGroup& other) {
    if (other.Length() > 0) AddRange(other.cells);
}

// Order does not matter. As neither group holds a cell twice, equal lengths and every cell found
// in the other group are enough.
bool MatchGroup::IsEqual(const CellsGroup& other) const {
    if (Length() != other.Length()) return false;
    for (GridCell* c : cells) {
        if (!other.Contain(c)) return false;
    }
    return true;
}

}  // namespace qv
