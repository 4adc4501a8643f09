#include "levelplay/board/level_context.h"

#include "platform/runtime.h"

namespace qv {

LevelChoice& LevelChoice::Of(Runtime& rt) {
    return rt.Services().Get<LevelChoice>();
}
LevelChoice& LevelChoice::Current() {
    return CurrentState<LevelChoice>();
}

LevelContext& LevelContext::Of(Runtime& rt) {
    return rt.Services().Get<LevelContext>();
}
LevelContext& LevelContext::Current() {
    return CurrentState<LevelContext>();
}

LevelContext& LevelContext::Begin(Runtime& rt) {
    LevelContext& context = Of(rt);
    context.Reset();
    return context;
}

// The notifications are cleared rather than replaced: their tokens keep counting up, so a token
// from the last level never removes a handler of this one.
void LevelContext::Reset() {
    state = GameState::Shooting;
    events.Clear();
    fallDownCount = 0;
    scoreSink = nullptr;
    addEmptyRowEvent.Clear();
    cellPointerDownEvent.Clear();
    cellDragEnterEvent.Clear();
}

}  // namespace qv
