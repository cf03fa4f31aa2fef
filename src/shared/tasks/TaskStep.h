#pragma once

#include "shared/core/Any.h"
#include "shared/core/Callback.h"

namespace velmor {

class TaskQuence;

/// What one step of a `TaskQuence` does. It is written like a `Callback` that takes nothing or a `TaskQuence&`.
/// A step equals only its own copies.
class TaskStep {
public:
    using ChainAction = Callback<void(TaskQuence&)>;

    TaskStep() = default;
    TaskStep(std::nullptr_t) {}

    template <class F>
    requires(std::is_invocable_v<F&> || std::is_invocable_v<F&, TaskQuence&>) TaskStep(F function) {
        Hold(std::conditional_t<std::is_invocable_v<F&>, Action, ChainAction>(std::move(function)));
    }

    template <class Owner, class F>
    TaskStep(const Owner& owner, F function) {
        constexpr bool plain = std::is_invocable_v<F&> || std::is_invocable_v<F&, const Owner&>;
        Hold(std::conditional_t<plain, Action, ChainAction>(owner, std::move(function)));
    }

    /// A step of any other type, which only a custom executer can run.
    static TaskStep Of(Any value) {
        TaskStep step;
        if (value.HasValue()) step._value = std::make_shared<const Any>(std::move(value));
        return step;
    }

    const Any& Value() const { return Require(_value); }
    explicit operator bool() const { return _value != nullptr; }
    bool operator==(const TaskStep&) const = default;

private:
    template <class Call>
    void Hold(Call call) {
        if (call) _value = std::make_shared<const Any>(std::move(call));
    }

    std::shared_ptr<const Any> _value;
};

}  // namespace velmor
