#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "shared/core/Ref.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {

/// For components that may exist several times, of which the newest counts. The key is the `T` of the call.
class SingleInstanceManager : public SingleSysObj<SingleInstanceManager> {
public:
    template <class T>
    void AddInstance(const std::type_identity_t<Ref<T>>& instance) {
        if (!instance) return;
        auto& instances = _cacheInstance[typeid(T)];
        instances.emplace_back(instance);
        std::erase(instances, nullptr);
    }

    template <class T>
    void DestroyInstance(const std::type_identity_t<Ref<T>>& instance) {
        if (!instance) return;
        std::erase_if(_cacheInstance[typeid(T)],
                      [&](const Ref<Object>& each) { return !each || each.As<T>() == instance; });
    }

    template <class T>
    Ref<T> GetInstance() {
        const auto instances = _cacheInstance.find(typeid(T));
        if (instances == _cacheInstance.end() || instances->second.empty()) return nullptr;
        return instances->second.back().template As<T>();
    }

private:
    std::unordered_map<std::type_index, std::vector<Ref<Object>>> _cacheInstance;
};

}  // namespace velmor
