#pragma once

#include <memory>
#include <vector>

#include "shared/collections/STuple.h"
#include "shared/core/Any.h"

namespace velmor {

/// A shared handle to one to six values, for payloads and results of several parts: `change->A`, `change->B`.
/// Copies see the same fields, and only copies are equal. Made from null it is none, and throws when followed.
template <class... Types>
class CTuple {
public:
    CTuple() : _fields(std::make_shared<STuple<Types...>>()) {}
    CTuple(Types... values) : _fields(std::make_shared<STuple<Types...>>(STuple<Types...>{std::move(values)...})) {}
    CTuple(std::nullptr_t) {}

    /// From the first items of an untyped list, each of its field's type; none when `obj` is no such list.
    static CTuple DeBox(const Any& obj) {
        const auto* items = obj.Peek<std::vector<Any>>();
        if (!items) return nullptr;
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return CTuple(At(*items, Index).template As<Types>()...);
        }
        (std::index_sequence_for<Types...>());
    }

    STuple<Types...>& operator*() const { return Require(_fields); }
    STuple<Types...>* operator->() const { return &Require(_fields); }
    explicit operator bool() const { return _fields != nullptr; }
    bool operator==(const CTuple&) const = default;

private:
    std::shared_ptr<STuple<Types...>> _fields;
};

/// `CTuple<>::Create(5, "x")` deduces the types; a text literal becomes a `std::string`.
template <>
class CTuple<> {
    template <class T>
    using Field = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

public:
    template <class... Types>
    static CTuple<Field<Types>...> Create(Types... values) {
        return CTuple<Field<Types>...>(std::move(values)...);
    }
};

}  // namespace velmor
