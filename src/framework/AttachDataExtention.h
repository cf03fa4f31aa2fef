#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/scene/Node.h"
#include "shared/core/Errors.h"

namespace velmor {

using AttachedValues = std::map<std::string, Any, std::less<>>;

/// Holds, on a host's node, the values that have been attached to other nodes under that host.
class DataContaner : public Component {
public:
    /// By the id of the node that the values belong to.
    using Store = std::unordered_map<int, AttachedValues>;

    /// Null when the node has no container and `isForce` is false.
    static Store* GetContaner(const Ref<Node>& obj, bool isForce);
    /// Forgets where the containers are, not what they hold.
    static void ClearnCahce();

protected:
    void OnDestroy() override;

private:
    Store _contaner;
    Store _released;  // what `_contaner` held until this component was destroyed; freed with it
};

/// Types with a none of their own, which a stored none reads as: texts, functions and optional values.
/// `Ref` and `shared_ptr` need no mention, as `Any` reads none as a null one.
template <class T>
inline constexpr bool HasOwnNone = std::same_as<T, std::string>;
template <class S>
inline constexpr bool HasOwnNone<Callback<S>> = true;
template <class S>
inline constexpr bool HasOwnNone<std::function<S>> = true;
template <class V>
inline constexpr bool HasOwnNone<std::optional<V>> = true;

/// A node, or a component that stands for its node. All components of one node share their attached data.
struct DataHost {
    DataHost(std::nullptr_t = nullptr) {}
    DataHost(const Ref<Node>& own) : node(own) {}
    DataHost(const Component* component)
        : node(component && !component->IsDestroyed() ? component->GetNode() : nullptr) {}
    template <std::derived_from<Component> T>
    DataHost(const Ref<T>& component) : DataHost(component.Get()) {}

    Ref<Node> node;
};

/// Keeps small values for a node under a host, for as long as the host's node lives.
/// With a missing node, host or key nothing happens; a value of another type is logged and reads as the default.
class AttachDataExtention {
public:
    static AttachedValues* GetContaner(const DataHost& obj, const DataHost& host);

    static void AddData(const DataHost& obj, const DataHost& host, std::string_view key, Any data);
    static bool HasData(const DataHost& obj, const DataHost& host, std::string_view key) {
        return Find(obj, host, key);
    }
    static void RemoveData(const DataHost& obj, const DataHost& host, std::string_view key);

    /// A stored none reads as the none of `T`, or as a value of another type where `T` has none.
    template <class T>
    static T GetData(const DataHost& obj, const DataHost& host, std::string_view key, T defaultValue = {}) {
        try {
            if (const Any* stored = Find(obj, host, key)) return Read<T>(*stored);
        } catch (const InvalidCastError& error) {
            Report(error);
        }
        return defaultValue;
    }

    /// Stores and gives `seter(current)`. When that fails, or there is no `seter`, nothing is stored.
    template <class T, class F>
    static T UpdateData(const DataHost& obj, const DataHost& host, std::string_view key, F seter, T defaultValue = {}) {
        if (key.empty() || !GetContaner(obj, host)) return defaultValue;
        try {
            if (IsMissing(seter)) Throw<std::invalid_argument>("UpdateData was given no seter");
            const Any* stored = Find(obj, host, key);
            const T value = seter(stored ? Read<T>(*stored) : defaultValue);
            AddData(obj, host, key, value);
            return value;
        } catch (const std::exception& error) {
            Report(error);
        }
        return defaultValue;
    }

// The same five operations for each of the ready-made keys: GetDataA, AddDataA and so on.
#define ATTACHED_SLOT(Letter, letter)                                                               \
    static constexpr std::string_view key_##letter = "c_d_c_k_" #letter "_231";                     \
    template <class T>                                                                              \
    static T GetData##Letter(const DataHost& obj, const DataHost& host, T def = {}) {               \
        return GetData<T>(obj, host, key_##letter, std::move(def));                                 \
    }                                                                                               \
    template <class T, class F>                                                                     \
    static T UpdateData##Letter(const DataHost& obj, const DataHost& host, F updater, T def = {}) { \
        return UpdateData<T>(obj, host, key_##letter, updater, std::move(def));                     \
    }                                                                                               \
    static void AddData##Letter(const DataHost& obj, const DataHost& host, Any data) {              \
        AddData(obj, host, key_##letter, std::move(data));                                          \
    }                                                                                               \
    static bool HasData##Letter(const DataHost& obj, const DataHost& host) {                        \
        return HasData(obj, host, key_##letter);                                                    \
    }                                                                                               \
    static void RemoveData##Letter(const DataHost& obj, const DataHost& host) {                     \
        RemoveData(obj, host, key_##letter);                                                        \
    }

    ATTACHED_SLOT(A, a)
    ATTACHED_SLOT(B, b)
    ATTACHED_SLOT(C, c)
    ATTACHED_SLOT(D, d)
    ATTACHED_SLOT(E, e)
    ATTACHED_SLOT(F, f)
    ATTACHED_SLOT(G, g)
    ATTACHED_SLOT(H, h)
#undef ATTACHED_SLOT

private:
    template <class T>
    static T Read(const Any& stored) {
        if constexpr (HasOwnNone<T>) {
            if (!stored.HasValue()) return T{};
        }
        return stored.As<T>();
    }

    template <class F>
    static bool IsMissing(const F& seter) {
        if constexpr (std::is_pointer_v<F> || HasOwnNone<F>) return !seter;
        return false;
    }

    static const Any* Find(const DataHost& obj, const DataHost& host, std::string_view key);
    static void Report(const std::exception& error);
};

}  // namespace velmor
