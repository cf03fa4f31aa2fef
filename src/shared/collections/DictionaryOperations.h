#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/collections/Convert.h"

namespace velmor {

template <class Map>
concept MapLike = requires {
    typename Map::mapped_type;
};

/// False for an empty `Callback`, which the helpers treat as one that was not given.
template <class F>
bool IsGiven(const F& callback) {
    if constexpr (requires { callback.operator bool(); }) return static_cast<bool>(callback);
    return true;
}

/// The dictionary half of `CollectionsHelper`, for any map.
/// A map of `Any` hands a value out only as its own type, which is the type of the default that is passed.
class DictionaryOperations {
    template <class Map>
    using KeyOf = typename Map::key_type;

    template <class Map>
    static constexpr bool IsUntyped = std::is_same_v<typename Map::mapped_type, Any>;

    template <class Map, class Default>
    using ValueOf = std::conditional_t<IsUntyped<Map>,
                                       std::conditional_t<std::is_same_v<Default, const char*>, std::string, Default>,
                                       typename Map::mapped_type>;

public:
    /// An untyped dictionary ignores the empty key.
    template <MapLike Map>
    static Map& Set(Map& src, const KeyOf<Map>& key, typename Map::mapped_type dv) {
        if constexpr (IsUntyped<Map> && std::is_same_v<KeyOf<Map>, std::string>) {
            if (key.empty()) return src;
        }
        src.insert_or_assign(key, std::move(dv));
        return src;
    }

    template <MapLike Map, class F, class V = typename Map::mapped_type>
    static Map& Update(Map& src, const KeyOf<Map>& key, F&& updater, V dv = {}) {
        UpdateValue(src, key, updater, std::move(dv));
        return src;
    }

    template <MapLike Map, class F, class V = typename Map::mapped_type>
    static ValueOf<Map, V> UpdateValue(Map& src, const KeyOf<Map>& key, F&& updater, V dv = {}) {
        if (!IsGiven(updater)) return dv;
        ValueOf<Map, V> value = updater(GetValue(src, key, std::move(dv)));
        src.insert_or_assign(key, value);
        return value;
    }

    template <MapLike Map, class V = typename Map::mapped_type>
    static ValueOf<Map, V> GetValue(const Map& data, const KeyOf<Map>& key, V def = {}) {
        const auto found = data.find(key);
        if (found == data.end()) return def;
        return Read<ValueOf<Map, V>>(found->second);
    }

    template <MapLike Map, class V>
    static ValueOf<Map, V> GetValue(Map& data, const KeyOf<Map>& key, V def, bool isAddDefault) {
        if (isAddDefault) data.try_emplace(key, def);
        return GetValue(data, key, std::move(def));
    }

    /// The values of the keys that are present. `T` names the type to read from an untyped dictionary.
    template <class T = Any, MapLike Map, class Keys = std::vector<KeyOf<Map>>>
    static std::vector<ValueOf<Map, T>> GetValues(const Map& data, const Keys& keys) {
        std::vector<ValueOf<Map, T>> values;
        for (const auto& key : keys) {
            if (data.contains(key)) values.push_back(Read<ValueOf<Map, T>>(data.at(key)));
        }
        return values;
    }

    /// Removes the entries for which `func(entry)` holds, and gives their number.
    template <MapLike Map, class F>
    static int RemoveAll(Map& data, F&& func) {
        if (!IsGiven(func)) return 0;
        std::vector<KeyOf<Map>> keys;
        for (const auto& entry : data) {
            if (func(entry)) keys.push_back(entry.first);
        }
        for (const auto& key : keys) data.erase(key);
        return SizeOf(keys);
    }

    // These convert what is stored, as `Convert` does.

    static bool GetBool(const MapLike auto& data, const std::string& key, bool defalut = false) {
        return data.contains(key) ? Convert::ToBool(data.at(key)) : defalut;
    }
    static int GetInt(const MapLike auto& data, const std::string& key, int defalut = 0) {
        return data.contains(key) ? Convert::ToInt(data.at(key)) : defalut;
    }
    static std::int64_t GetLong(const MapLike auto& data, const std::string& key, std::int64_t defalut = 0) {
        return data.contains(key) ? Convert::ToLong(data.at(key)) : defalut;
    }
    static float GetFloat(const MapLike auto& data, const std::string& key, float defalut = 0) {
        return data.contains(key) ? Convert::ToFloat(data.at(key)) : defalut;
    }
    static double GetDouble(const MapLike auto& data, const std::string& key, double defalut = 0) {
        return data.contains(key) ? Convert::ToDouble(data.at(key)) : defalut;
    }

    /// A stored value that is no text gives none, not the default.
    static std::optional<std::string> GetString(const MapLike auto& data, const std::string& key,
                                                std::optional<std::string> defalut = "") {
        if (!data.contains(key)) return defalut;
        const Any& value = data.at(key);
        return value.Is<std::string>() ? std::optional(value.As<std::string>()) : std::nullopt;
    }

private:
    template <class T, class Stored>
    static T Read(const Stored& stored) {
        if constexpr (std::is_same_v<Stored, Any>) {
            return stored.template As<T>();
        } else {
            return stored;
        }
    }
};

}  // namespace velmor
