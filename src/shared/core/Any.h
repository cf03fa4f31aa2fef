#pragma once

#include <fmt/core.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "shared/core/Describe.h"
#include "shared/core/Ref.h"

namespace velmor {

template <class T>
inline constexpr bool IsSharedPtr = false;
template <class T>
inline constexpr bool IsSharedPtr<std::shared_ptr<T>> = true;

/// A `Ref`, or a class that extends one.
template <class T>
concept RefLike = std::derived_from<T, Ref<typename T::Target>>;

/// A type-checked value of any type, or none: for payloads, slots and attached data.
///
/// Numbers, flags and enumerations read back only as their own type. Every kind of text is a `std::string`.
/// A `shared_ptr` or `Ref` to an `Object` reads back as one to any class of its target, and a null one is none.
/// Copying an `Any` copies its value, so store a `shared_ptr` where two holders must see one list.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}

    template <class T>
    requires(!std::same_as<T, Any>) Any(T value) { Store(std::move(value)); }

    bool HasValue() const { return _value.has_value(); }

    template <class T>
    bool Is() const {
        if constexpr (IsRef<T>) {
            return dynamic_cast<typename T::Target*>(Pointee()) != nullptr;
        } else if constexpr (IsSharedObject<T>()) {
            return Holds<std::shared_ptr<Object>>() && dynamic_cast<typename T::element_type*>(Pointee());
        } else {
            return Holds<Stored<T>>();
        }
    }

    /// Throws `InvalidCastError` for another type. None and destroyed targets read as null pointers and handles.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, Any>) {
            return *this;
        } else {
            if (Is<T>()) return Read<T>();
            if constexpr (IsRef<T> || IsSharedPtr<T>) {
                if (!HasValue() || (Holds<Ref<Object>>() && !Pointee())) return T{};
            }
            ThrowInvalidCast(typeid(T));
        }
    }

    /// The stored value itself, to change it in place; null when it is not exactly a `T`.
    template <class T>
    T* Peek() {
        return std::any_cast<T>(&_value);
    }
    template <class T>
    const T* Peek() const {
        return std::any_cast<T>(&_value);
    }

    /// The described full name of an enumeration, otherwise the C++ name; "" for none.
    std::string FullTypeName() const;
    /// Numbers, texts and enumeration members as they are written, other values by their type; "" for none.
    std::string ToString() const;

private:
    struct Printer {
        std::string_view fullName;
        std::string (*print)(const std::any&);
    };

    template <class T>
    using Stored = std::conditional_t<std::same_as<T, long long>, std::int64_t, T>;

    template <class T>
    static constexpr bool IsSharedObject() {
        if constexpr (IsSharedPtr<T>) {
            // Naming the size makes an incomplete type an error instead of a silently different representation.
            return sizeof(typename T::element_type) > 0 && std::is_convertible_v<T, std::shared_ptr<Object>>;
        }
        return false;
    }

    template <class T>
    bool Holds() const {
        return _value.type() == typeid(T);
    }

    template <class T>
    void Store(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            _value = std::string(std::move(value));
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) _value = Ref<Object>(&dynamic_cast<Object&>(*value));
        } else if constexpr (RefLike<T>) {
            Store(value.Get());
        } else if constexpr (IsSharedObject<T>()) {
            if (value) _value = std::shared_ptr<Object>(std::move(value));
        } else if constexpr (IsSharedPtr<T>) {
            if (value) _value = std::move(value);
        } else {
            _value.emplace<Stored<T>>(std::move(value));
            _printer = PrinterOf<Stored<T>>();
        }
    }

    template <class T>
    T Read() const {
        if constexpr (IsRef<T>) {
            return dynamic_cast<typename T::Target*>(Pointee());
        } else if constexpr (IsSharedObject<T>()) {
            return std::dynamic_pointer_cast<typename T::element_type>(*Peek<std::shared_ptr<Object>>());
        } else {
            return *Peek<Stored<T>>();
        }
    }

    template <class T>
    static const Printer* PrinterOf() {
        if constexpr (DescribedEnum<T>) {
            static constexpr Printer printer{EnumFullName<T>(),
                                             [](const std::any& value) { return EnumName(std::any_cast<T>(value)); }};
            return &printer;
        } else if constexpr (std::is_enum_v<T>) {
            static constexpr Printer printer{{}, [](const std::any& value) {
                                                 return std::to_string(static_cast<long long>(std::any_cast<T>(value)));
                                             }};
            return &printer;
        } else if constexpr (std::is_arithmetic_v<T>) {
            static constexpr Printer printer{
                {}, [](const std::any& value) { return fmt::format("{}", std::any_cast<T>(value)); }};
            return &printer;
        }
        return nullptr;
    }

    Object* Pointee() const;
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    std::any _value;
    const Printer* _printer = nullptr;
};

}  // namespace velmor
