#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "shared/core/Callback.h"

namespace velmor {

/// Work that is spread over frames. Start it with `Component::StartRoutine`; it ends with that component.
///
///     Routine Blink(int times) {
///         for (int i = 0; i < times; ++i) co_await WaitSeconds{0.5f};
///         co_await FadeOut();  // another routine
///     }
///
/// Write routines as methods or functions that take their arguments by value, never as capturing lambdas.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        /// Polled once a frame; empty when the routine simply waits for the next one.
        std::function<bool()> isReady;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs on to the next wait, unless the present one still holds. True once the routine has ended.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Handle outer);
    void await_resume() const { RethrowError(); }
    void RethrowError() const;

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

using WaitNextFrame = std::suspend_always;

/// Waits in game time, and for at least one frame.
struct WaitSeconds : std::suspend_always {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};

/// Waits for at least one frame, then until the condition holds.
struct WaitUntil : std::suspend_always {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    void await_suspend(Routine::Handle routine) const { routine.promise().isReady = condition; }
    std::function<bool()> condition;
};

/// A started routine. Its handle tests false once it has ended.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, Ref<Object> owner) : _routine(std::move(routine)), _owner(std::move(owner)) {}

    void Step();
    void Stop() { MarkDestroyed(); }
    bool BelongsTo(const Object& owner) const { return _owner.Get() == &owner; }

private:
    Routine _routine;
    Ref<Object> _owner;
    int _lastFrame = -1;
};

}  // namespace velmor
