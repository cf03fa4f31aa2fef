/*
 * Stores values by key in a map, beside a list of the keys that OnUpdate walks one step a call to
 * drop what has outlived its time. Map and list must hold the same keys, so Cache adds a new key
 * to both, and RemoveBykey and Clearn take from both.
 */
#include "framework/storage/CacheDataManager.h"

#include "shared/time/DateTime.h"

namespace velmor {

void CacheDataManager::Cache(const std::string& key, Any obj, double outTime, bool isResetTime) {
    if (key.empty()) return;
    const std::int64_t now = DateTime::Now().Ticks();
    if (const auto found = _cacheObjects.find(key); found != _cacheObjects.end()) {
        found->second.obj = std::move(obj);
        if (isResetTime) found->second.addTime = now;
        return;
    }
    const double ticks = std::clamp<double>(outTime * TimeSpan::TicksPerSecond, 0, DateTime::MaxTicks);
    _cacheObjects[key].MySetValue(key, std::move(obj), static_cast<std::int64_t>(ticks), now);
    _cacheKeys.push_back(key);
}

Any CacheDataManager::GetCacheObj(const std::string& key, Any defaultValue) const {
    const auto found = _cacheObjects.find(key);
    return found == _cacheObjects.end() ? defaultValue : found->second.obj;
}

void CacheDataManager::Opration(const std::string& key, const Callback<Any(const Any&)>& opration) {
    if (!opration || !ExitsKey(key)) return;
    Any result = opration(GetCacheObj(key));
    // The callback may have removed the key itself; indexing the map then would bring back an
    // entry that the key list lacks.
    if (ExitsKey(key)) _cacheObjects[key].obj = std::move(result);
}

void CacheDataManager::RemoveBykey(std::string key) {
    if (_cacheObjects.erase(key) > 0) std::erase(_cacheKeys, key);
}

void CacheDataManager::Clearn() {
    _cacheObjects.clear();
    _cacheKeys.clear();
}

void CacheDataManager::OnUpdate() {
    if (_cacheKeys.empty()) return;
    _nowCheckIndex %= _cacheKeys.size();
    const CacheObject& entry = _cacheObjects.at(_cacheKeys[_nowCheckIndex++]);
    // RemoveBykey takes its key by value, since `entry.key` dies with the entry that it erases.
    if (entry.outTime > 0 && DateTime::Now().Ticks() - entry.addTime >= entry.outTime) RemoveBykey(entry.key);
}

}  // namespace velmor
