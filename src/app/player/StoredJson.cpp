#include "app/player/StoredJson.h"

#include <fmt/core.h>

#include "framework/storage/AccountDataManager.h"
#include "shared/core/Guard.h"

namespace velmor {

std::string StoredJson::TextAt(const std::string& key) {
    return AccountDataManager::GetString(key).value_or("");
}

void StoredJson::KeepAside(const std::string& text, const std::string& name, const std::exception& error) {
    std::string key = name + ".damaged";
    for (int copy = 2; AccountDataManager::HasKey(key) && TextAt(key) != text; ++copy) {
        key = fmt::format("{}.{}.damaged", name, copy);
    }
    AccountDataManager::SetString(key, text);
    Faults::Report(std::runtime_error(fmt::format("Cannot read {}, kept as {}: {}", name, key, error.what())));
}

}  // namespace velmor
