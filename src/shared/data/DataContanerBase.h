#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/core/Any.h"

namespace velmor {

/// Base of state objects that carry extra values: named ones, kept in insertion order, and eight fast slots A to H.
/// Values are read back by copy, so a list that is changed in place is stored as a `shared_ptr`.
class DataContanerBase : public Object {
public:
    using Entry = std::pair<std::string, Any>;

    /// Throws when the name is taken.
    void Add(std::string key, Any value);
    void Set(std::string_view key, Any value);
    /// Throws when the name is missing.
    const Any& Get(std::string_view key) const;
    /// Null when the name is missing; valid until the named values change.
    const Any* Find(std::string_view key) const;
    template <class T>
    T GetValue(std::string_view key, T def = T{}) const {
        const Any* value = Find(key);
        return value ? value->As<T>() : def;
    }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    /// Clears the named values only.
    void Clear() { _named.clear(); }
    const std::vector<Entry>& Entries() const { return _named; }

    /// Clears the named values and the slots.
    void RemoveAll();

// Per slot: `Get` gives `def` when it is empty, and stores it if asked to; `Update` stores `updater(value or def)`.
#define VELMOR_SLOT(Letter, index)                               \
    template <class T>                                           \
    T Get##Letter(T def = T{}) const {                           \
        return InnerHas(index) ? (*datas)[index].As<T>() : def;  \
    }                                                            \
    template <class T>                                           \
    T Get##Letter(T def, bool isSetDefault) {                    \
        return InnerGet<T>(index, std::move(def), isSetDefault); \
    }                                                            \
    template <class T>                                           \
    void Set##Letter(T data) {                                   \
        InnerSet(index, std::move(data));                        \
    }                                                            \
    template <class T, class Updater>                            \
    T Update##Letter(Updater&& updater, T def = T{}) {           \
        return InnerUpdate<T>(index, updater, std::move(def));   \
    }                                                            \
    bool Has##Letter() const {                                   \
        return InnerHas(index);                                  \
    }                                                            \
    void Remove##Letter() {                                      \
        InnerRemove(index);                                      \
    }

    VELMOR_SLOT(A, 0)
    VELMOR_SLOT(B, 1)
    VELMOR_SLOT(C, 2)
    VELMOR_SLOT(D, 3)
    VELMOR_SLOT(E, 4)
    VELMOR_SLOT(F, 5)
    VELMOR_SLOT(G, 6)
    VELMOR_SLOT(H, 7)
#undef VELMOR_SLOT

protected:
    DataContanerBase() = default;
    DataContanerBase(const DataContanerBase& other) : Object() {
        other.CloneTo(this);
    }
    DataContanerBase& operator=(const DataContanerBase&) = delete;

    /// Replaces the slots of `other`, then adds the named values; a name that it already has throws.
    void CloneTo(DataContanerBase* other) const;

private:
    using Slots = std::array<Any, 8>;

    bool InnerHas(std::size_t index) const {
        return (flag >> index & 1) != 0;
    }
    void InnerSet(std::size_t index, Any data);
    void InnerRemove(std::size_t index);

    template <class T>
    T InnerGet(std::size_t index, T def, bool isAddDefault) {
        if (InnerHas(index)) return (*datas)[index].As<T>();
        if (isAddDefault) InnerSet(index, def);
        return def;
    }

    template <class T, class Updater>
    T InnerUpdate(std::size_t index, Updater& updater, T def) {
        T value = updater(InnerGet<T>(index, std::move(def), true));
        InnerSet(index, value);
        return value;
    }

    std::vector<Entry> _named;  // a handful at most, so a search beats hashing
    int flag = 0;
    std::unique_ptr<Slots> datas;
};

}  // namespace velmor
