#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/player/StoredJson.h"
#include "shared/core/Any.h"
#include "shared/core/Callback.h"

namespace velmor {

/// A value per level. Everybody who asks for a key shares one table.
template <class T>
using LevelTable = std::shared_ptr<std::map<int, T>>;

/// The account's per-level tables, reached through `PDM`. An empty key names no table, and a table that is asked
/// for with another value type than before throws. Records that are changed in place are stored as `shared_ptr`.
class LevelTables {
public:
    template <class T>
    static LevelTable<T> GetCacheLevelData(const std::string& key) {
        if (key.empty()) return nullptr;
        Any& table = Cached(key);
        if (!table.HasValue()) table = std::make_shared<std::map<int, T>>(StoredJson::Read<std::map<int, T>>(key));
        return table.As<LevelTable<T>>();
    }

    /// Refuses an empty table.
    template <class T>
    static bool SetCacheLevelData(const std::string& key, const LevelTable<T>& data) {
        if (key.empty() || !data || data->empty()) return false;
        Cached(key) = data;
        SaveCacheLevelData(key, data);
        return true;
    }

    /// Stores the table as it will be in the next frame; "{}" when it is empty, since no text stands for damage.
    template <class T>
    static void SaveCacheLevelData(const std::string& key, const LevelTable<T>& dic) {
        if (dic) SaveLater(key, [dic] { return JsonHelper::ToJson(*dic); });
    }

    /// With `noIsSet`, a missing level is given `dv` for good.
    template <class T>
    static T GetLevelData(const std::string& key, int level, T dv = T{}, bool noIsSet = false) {
        const LevelTable<T> table = GetCacheLevelData<T>(key);
        if (table && noIsSet && !table->contains(level)) SetLevelData(key, level, dv);
        return GetLevelData(table, level, dv);
    }

    template <class T>
    static T GetLevelData(const LevelTable<T>& datas, int level, T dv) {
        return datas && datas->contains(level) ? datas->at(level) : dv;
    }

    template <class T>
    static void SetLevelData(const std::string& key, int level, T value) {
        UpdateLevelData<T>(key, level, [&](const T&) { return value; });
    }

    /// Stores and returns `action(value)`, the value being `dv` for a missing level.
    template <class T, class Updater>
    static T UpdateLevelData(const std::string& key, int level, Updater action, T dv = T{}) {
        const LevelTable<T> table = GetCacheLevelData<T>(key);
        T value = UpdateLevelData(table, level, action, dv);
        SaveCacheLevelData(key, table);
        return value;
    }

    template <class T, class Updater>
    static T UpdateLevelData(const LevelTable<T>& datas, int level, Updater action, T dv) {
        if (!datas) return dv;
        return datas->insert_or_assign(level, action(GetLevelData(datas, level, dv))).first->second;
    }

protected:
    static void ForgetTables();

private:
    static Any& Cached(const std::string& key);
    static void SaveLater(const std::string& key, Callback<std::string()> toText);
};

}  // namespace velmor
