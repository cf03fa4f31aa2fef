#pragma once

#include "shared/json/JsonHelper.h"

namespace velmor {

/// Typed reads of a vertical table. A missing table or key gives `dv`.
class ExcelReaderExtention {
public:
    /// Throws when the value is of another type.
    template <class T>
    static T GetSample(const std::shared_ptr<const AnyMap>& dic, const std::string& key, T dv) {
        const Any* value = Find(dic, key);
        if (!value) return dv;
        return value->HasValue() ? value->As<T>() : T();
    }

    /// Decodes a value that is JSON text.
    template <class T>
    static T GetMultiple(const std::shared_ptr<const AnyMap>& dic, const std::string& key, T dv = T()) {
        const Any* value = Find(dic, key);
        const auto* json = value ? value->Peek<std::string>() : nullptr;
        return json && !json->empty() ? JsonHelper::DecodeJosn<T>(*json) : dv;
    }

private:
    static const Any* Find(const std::shared_ptr<const AnyMap>& dic, const std::string& key) {
        return dic && !key.empty() && dic->contains(key) ? &dic->at(key) : nullptr;
    }
};

}  // namespace velmor
