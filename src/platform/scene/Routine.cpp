/*
 * Advances coroutines frame by frame. An awaited routine becomes the readiness check of the one
 * awaiting it, so stepping the outermost steps the innermost first.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Scene.h"
#include "shared/core/Guard.h"

namespace velmor {

bool Routine::Step() {
    auto& isReady = _handle.promise().isReady;
    if (isReady && !isReady()) return false;
    // Cleared before resuming, because the routine may set its next wait while it runs.
    isReady = nullptr;
    _handle.resume();
    return _handle.done();
}

void Routine::await_suspend(Handle outer) {
    // This object lives in the outer routine's frame for as long as it is awaited.
    outer.promise().isReady = [this] { return Step(); };
}

void Routine::RethrowError() const {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    routine.promise().isReady = [left = seconds]() mutable { return (left -= Time().delta) <= 0; };
}

void RunningRoutine::Step() {
    if (!_owner) Stop();
    // Starting a routine steps it at once; this keeps RunRoutines from stepping it again in that
    // frame.
    if (IsDestroyed() || std::exchange(_lastFrame, Time().frame) == Time().frame) return;
    bool ended = true;
    Guarded([&] {
        ended = _routine.Step();
        _routine.RethrowError();
    });
    if (ended) Stop();
}

}  // namespace velmor
