/*
 * Queues released objects at the back, takes them from the front and calls the hooks through
 * SafeInvoke.
 */
#include "shared/objects/ObjectPool.h"

#include "shared/objects/FunHelper.h"

namespace velmor {

void ObjectPool::SetCallback(Hook onGet, Hook onRelease) {
    OnGet = std::move(onGet);
    OnRelease = std::move(onRelease);
}

void ObjectPool::Release(const std::string& key, const Any& obj) {
    if (key.empty()) return;
    // Queued before the hook runs, so the hook can already get the object back.
    _queues[key].push_back(obj);
    Notify(OnRelease, key, obj);
}

Any ObjectPool::TakeOldest(std::deque<Any>& queue) {
    Any oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void ObjectPool::Notify(const Hook& hook, const std::string& key, const Any& object) {
    FunHelper::SafeInvoke(hook, key, object);
}

}  // namespace velmor
