#pragma once

#include <deque>
#include <map>
#include <vector>

#include "shared/actors/ActorBase.h"

namespace velmor {

/// Owns the components of any number of actors, and runs their hooks.
class CompentManager : public ICompentManager {
public:
    IComponentPtr Add(const Ref<IActor>& obj, const ComponentKind& kind) override;
    IComponentPtr Get(const Ref<IActor>& obj, const ComponentKind& kind) override;
    bool Remove(const Ref<IActor>& obj, const ComponentKind& kind) override;
    void RemoveAllCompoent(const Ref<IActor>& obj) override;
    void ExeUpdate(const Callback<void(const std::exception&)>& onException) override;

private:
    void Unregister(int actorId, IComponentPtr component);

    std::map<int, std::vector<IComponentPtr>> allCompents;  // by the actor's id
    std::vector<std::shared_ptr<IUpdate>> updateCompents;
    std::deque<std::shared_ptr<IStart>> startCompents;
    std::ptrdiff_t _nextUpdate = 0;
};

}  // namespace velmor
