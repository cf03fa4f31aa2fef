#pragma once

#include <unordered_map>

#include "framework/SingleObject.h"

namespace velmor {

/// Keeps values in memory for a while. It looks at one entry a frame, so an entry may outlive its time a little.
class CacheDataManager : public SingleObject<CacheDataManager> {
public:
    struct CacheObject {
        void MySetValue(std::string newKey, Any newObj, std::int64_t newOutTime, std::int64_t newAddTime) {
            *this = {std::move(newKey), std::move(newObj), newOutTime, newAddTime};
        }

        std::string key;
        Any obj;
        /// The lifetime in ticks; 0 or less never ends.
        std::int64_t outTime = 0;
        /// Local ticks.
        std::int64_t addTime = 0;
    };

    /// `outTime` is in seconds. An entry that is there already keeps its lifetime.
    void Cache(const std::string& key, Any obj, double outTime, bool isResetTime = false);
    Any GetCacheObj(const std::string& key, Any defaultValue = {}) const;
    /// Replaces the entry's value by what `opration` makes of it.
    void Opration(const std::string& key, const Callback<Any(const Any&)>& opration);
    void RemoveBykey(std::string key);
    bool ExitsKey(const std::string& key) const { return _cacheObjects.contains(key); }
    void Clearn();

    bool isInit() const { return _inited; }

private:
    void OnUpdate() override;

    /// The cache needs no setting up, so nothing ever marks it as set up.
    static constexpr bool _inited = false;

    std::unordered_map<std::string, CacheObject> _cacheObjects;
    std::vector<std::string> _cacheKeys;  // oldest first
    std::size_t _nowCheckIndex = 0;
};

}  // namespace velmor
