/*
 * Holds pooled objects without their type, one queue for each pool name; the templates in the
 * header put the type into that name, which makes their cast back valid.
 */
#include "shared/objects/ObjectHelper.h"

#include <deque>
#include <mutex>

#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

// Recursive, because destroying an object under the lock may lead back here on the same thread.
std::recursive_mutex poolsMutex;
std::map<std::string, std::deque<std::shared_ptr<void>>> objectPools;
const RestartHook emptyPools([] { objectPools.clear(); });

}  // namespace

void ObjectHelper::Push(const std::string& pool, std::shared_ptr<void> obj) {
    const std::lock_guard lock(poolsMutex);
    objectPools[pool].push_back(std::move(obj));
}

std::shared_ptr<void> ObjectHelper::Take(const std::string& pool) {
    const std::lock_guard lock(poolsMutex);
    const auto found = objectPools.find(pool);
    if (found == objectPools.end() || found->second.empty()) return nullptr;
    std::shared_ptr<void> obj = std::move(found->second.front());
    found->second.pop_front();
    return obj;
}

void ObjectHelper::Drop(const std::string& pool) {
    const std::lock_guard lock(poolsMutex);
    objectPools.erase(pool);
}

}  // namespace velmor
