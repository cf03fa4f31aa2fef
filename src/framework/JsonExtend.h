#pragma once

#include <optional>

#include "shared/json/JsonHelper.h"

namespace velmor {

/// Typed getters on a parsed JSON object. A missing key, or a value of another kind, gives none.
class JsonExtend {
public:
    static const AnyMap* GetHashtable(const AnyMap& data, const std::string& key) {
        return data.contains(key) ? data.at(key).Peek<AnyMap>() : nullptr;
    }

    template <class T>
    static std::optional<std::vector<T>> GetArray(const AnyMap& data, const std::string& key) {
        if (!data.contains(key) || !data.at(key).Is<AnyList>()) return std::nullopt;
        return JsonHelper::FromValue<std::vector<T>>(data.at(key));
    }
};

}  // namespace velmor
