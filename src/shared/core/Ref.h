#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "shared/core/Errors.h"
#include "shared/core/Object.h"

namespace velmor {

/// A weak handle: tests false once its target is destroyed, and throws when followed then.
/// `T` derives from `Object`, or is an interface that the target implements beside `Object`.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : _target(target) {
        if (target) _lifetime = ObjectOf(*target).GetLifetime();
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& target) : Ref(target.get()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when it is absent or destroyed. Do not keep the pointer.
    T* Get() const { return _lifetime && _lifetime->alive ? _target : nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target) ThrowMissingObject(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles to destroyed targets equal null and each other.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    static const Object& ObjectOf(const U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return target;
        } else {
            return dynamic_cast<const Object&>(target);
        }
    }

    T* _target = nullptr;
    std::shared_ptr<const Lifetime> _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<Ref<T>> = true;

}  // namespace velmor
