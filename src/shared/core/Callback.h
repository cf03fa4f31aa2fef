#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "shared/core/Ref.h"

namespace velmor {

/// The part of a callback that does not depend on its signature: who owns it and what it equals.
struct CallbackIdentity {
    bool hasOwner = false;
    std::shared_ptr<const Lifetime> owner;
    /// The bytes of the function or method pointer; all zero for a lambda.
    std::array<std::byte, 2 * sizeof(void*)> code{};

    void SetOwner(const Object* object) {
        hasOwner = true;
        if (object) owner = object->GetLifetime();
    }
    bool IsLive() const { return !hasOwner || (owner && owner->alive); }
    bool NamesSameCall(const CallbackIdentity& other) const {
        return code != decltype(code){} && code == other.code && owner == other.owner;
    }
};

template <class Signature>
class Callback;

/// The one type for anything that is called later.
///
///     {this, &Shop::OnPaid}          equals any other callback made from that pair; skipped once `this` is gone
///     {this, [this] { ... }}         skipped once the owner is gone; equals only its own copies
///     [coins] { ... } or &Function   has no owner and always runs, so it captures values only
///
/// Calling an empty or orphaned callback does nothing and gives the result type's default.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>) Callback(F function) {
        auto state = std::make_shared<State>();
        if constexpr (std::is_pointer_v<F>) {
            if (!function) return;
            std::memcpy(state->code.data(), &function, sizeof function);
        }
        state->function = std::move(function);
        _state = std::move(state);
    }

    template <class T, class F>
    Callback(T* owner, F function) {
        auto state = std::make_shared<State>();
        state->SetOwner(dynamic_cast<const Object*>(owner));
        if constexpr (std::is_member_function_pointer_v<F>) {
            std::memcpy(state->code.data(), &function, sizeof function);
            state->function = [owner, function](Args... args) -> R {
                return static_cast<R>((owner->*function)(std::forward<Args>(args)...));
            };
        } else {
            state->function = std::move(function);
        }
        _state = std::move(state);
    }

    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    /// Does not keep the owner alive.
    template <class T, class F>
    Callback(const std::shared_ptr<T>& owner, F function) : Callback(owner.get(), std::move(function)) {}

    R operator()(Args... args) const {
        // The call may overwrite or destroy this very callback.
        if (const auto state = _state; state && state->IsLive()) return state->function(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

    /// True when a call would run something.
    explicit operator bool() const { return _state && _state->IsLive(); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a._state == b._state || (a._state && b._state && a._state->NamesSameCall(*b._state));
    }

private:
    struct State : CallbackIdentity {
        std::function<R(Args...)> function;
    };

    std::shared_ptr<const State> _state;
};

using Action = Callback<void()>;

}  // namespace velmor
