/*
 * Files components by actor id, and those with start or update hooks in a second list for the pass
 * as well. Both ways of removing end in `Unregister`, which clears every list before the destroy
 * hook. Hooks may add or remove components in mid-pass, so the pass keeps its position in a member
 * that `Unregister` corrects.
 */
#include "shared/actors/CompentManager.h"

#include <algorithm>

#include "shared/core/Guard.h"

namespace velmor {

IComponentPtr CompentManager::Add(const Ref<IActor>& obj, const ComponentKind& kind) {
    if (!obj) return nullptr;
    if (const IComponentPtr existing = Get(obj, kind)) return existing;

    const auto creater = obj.As<IComponentCreater>();
    const IComponentPtr component = creater ? creater->CreateComponent(kind) : kind.create();
    // Set before `Awake`, so that the hook can already use its actor.
    if (const auto base = std::dynamic_pointer_cast<ComponentBase>(component)) base->SetActor(obj);
    Require(component).Awake();
    allCompents[obj->InstanceId()].push_back(component);
    if (const auto start = std::dynamic_pointer_cast<IStart>(component)) startCompents.push_back(start);
    if (const auto update = std::dynamic_pointer_cast<IUpdate>(component)) updateCompents.push_back(update);
    return component;
}

IComponentPtr CompentManager::Get(const Ref<IActor>& obj, const ComponentKind& kind) {
    const auto entry = obj ? allCompents.find(obj->InstanceId()) : allCompents.end();
    if (entry == allCompents.end()) return nullptr;
    const auto found = std::ranges::find_if(entry->second, kind.matches);
    return found == entry->second.end() ? nullptr : *found;
}

bool CompentManager::Remove(const Ref<IActor>& obj, const ComponentKind& kind) {
    if (const IComponentPtr component = Get(obj, kind)) Unregister(obj->InstanceId(), component);
    return true;
}

void CompentManager::RemoveAllCompoent(const Ref<IActor>& obj) {
    if (!obj) return;
    // The list is looked up afresh for each removal, as a destroy hook may change it; the loop
    // ends once `Unregister` erases the emptied entry.
    const int id = obj->InstanceId();
    while (allCompents.contains(id)) Unregister(id, allCompents[id].front());
}

// The component comes by value: a reference into the list would dangle after the first erase.
void CompentManager::Unregister(int actorId, IComponentPtr component) {
    std::erase(allCompents[actorId], component);
    if (allCompents[actorId].empty()) allCompents.erase(actorId);
    std::erase(startCompents, std::dynamic_pointer_cast<IStart>(component));
    const auto update = std::ranges::find(updateCompents, std::dynamic_pointer_cast<IUpdate>(component));
    if (update != updateCompents.end()) {
        // While B of A, B, C updates, the index is 2; removing A moves C to 1, so the index must
        // become 1.
        if (update - updateCompents.begin() < _nextUpdate) --_nextUpdate;  // or a running pass would skip one
        updateCompents.erase(update);
    }
    // The actor is cleared after this hook, which may still need it.
    component->OnDestroy();
    if (const auto base = std::dynamic_pointer_cast<ComponentBase>(component)) base->ClearnActor();
}

void CompentManager::ExeUpdate(const Callback<void(const std::exception&)>& onException) {
    // The component comes by value, since its hook may remove it.
    const auto run = [&](auto component, auto hook) {
        try {
            (*component.*hook)();
        } catch (const std::exception& error) {
            Faults::Record(error);
            onException(error);
        }
    };
    while (!startCompents.empty()) {
        const auto component = startCompents.front();
        startCompents.pop_front();
        run(component, &IStart::Start);
    }
    // The size is read again at each step, because an update may change the list.
    for (_nextUpdate = 0; _nextUpdate < std::ssize(updateCompents);)
        run(updateCompents[_nextUpdate++], &IUpdate::Update);
}

}  // namespace velmor
