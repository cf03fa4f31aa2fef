/*
 * Keeps a map of texts in memory and stores it as one JSON text in the open account. It is loaded
 * at first use and dropped when an account is opened, so that the next use reads that account's
 * map.
 */
#include "framework/storage/ThingChecker.h"

#include "framework/storage/AccountDataManager.h"
#include "framework/storage/StoredValue.h"
#include "shared/core/RestartHooks.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

using Things = std::map<std::string, std::string>;

constexpr const char* SaveDataKey = "ThingChecker";

std::optional<Things> dothingsCache;

void Forget() {
    dothingsCache.reset();
    // Each load in `_dothings` adds this handler again, so it takes itself off to stay registered
    // once.
    AccountDataManager::Opened().Remove(&Forget);
}

const RestartHook forgetThings([] { dothingsCache.reset(); });

}  // namespace

Things& ThingChecker::_dothings() {
    if (!dothingsCache) {
        Things things;
        StoredValue::ReadText(SaveDataKey,
                              [&things](const std::string& json) { things = JsonHelper::DecodeJosn<Things>(json); });
        dothingsCache = std::move(things);
        AccountDataManager::Opened().Add(&Forget);
    }
    return *dothingsCache;
}

void ThingChecker::AddDoting(const std::string& key, const std::string& data, bool isSave) {
    _dothings()[key] = data;
    if (isSave) Save();
}

void ThingChecker::Save() {
    AccountDataManager::SetString(SaveDataKey, JsonHelper::ToJson(_dothings()));
}

}  // namespace velmor
