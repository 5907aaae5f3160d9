/*
 * Keeps the registered guide in a Ref and falls back on a permissive default, so callers of
 * Current need no null check.
 */
#include "board/BoardGuide.h"

#include "engine/base/Ref.h"
#include "engine/scene/Runtime.h"

namespace tuskwatch {

BoardGuide& BoardGuide::Current() {
    BoardGuide* registered = Runtime::Local<Ref<BoardGuide>>();
    return registered ? *registered : Runtime::Local<BoardGuide>();
}

void BoardGuide::Register(BoardGuide* guide) {
    Runtime::Local<Ref<BoardGuide>>() = guide;
}

}  // namespace tuskwatch
