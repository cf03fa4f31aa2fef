#include "framework/storage/ThingChecker.h"

#include "framework/storage/AccountDataManager.h"
#include "shared/core/RestartHooks.h"
#include "shared/json/JsonHelper.h"

namespace velmor {
namespace {

using Things = std::map<std::string, std::string>;

constexpr const char* SaveDataKey = "ThingChecker";

std::optional<Things> dothingsCache;

void Forget() {
    dothingsCache.reset();
    AccountDataManager::Opened().Remove(&Forget);
}

const RestartHook forgetThings([] { dothingsCache.reset(); });

}  // namespace

Things& ThingChecker::_dothings() {
    if (!dothingsCache) {
        const std::string json = AccountDataManager::GetString(SaveDataKey).value_or("");
        dothingsCache = JsonHelper::DecodeJosn<Things>(json);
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
