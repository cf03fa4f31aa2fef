/*
 * Finds and changes the values attached to a node under a host. The values sit in a component on
 * the host's node, first by the id of the other node and then by key, while allContaner is only a
 * shortcut from a host's id to that component.
 */
#include "framework/AttachDataExtention.h"

#include "framework/CLoger.h"
#include "shared/core/Guard.h"
#include "shared/core/RestartHooks.h"

namespace velmor {
namespace {

constexpr std::size_t CacheMaxCount = 50;

/// By the id of the host's node.
std::unordered_map<int, Ref<DataContaner>> allContaner;
const RestartHook forgetContainers([] { allContaner.clear(); });

}  // namespace

DataContaner::Store* DataContaner::GetContaner(const Ref<Node>& obj, bool isForce) {
    const auto known = allContaner.find(obj->InstanceId());
    if (known != allContaner.end() && known->second) return &known->second->_contaner;
    // Tested before the insertion, so the table can reach 51 entries; the next unknown host then
    // empties it. Nothing attached is lost, as the containers stay on their nodes and are looked
    // up again.
    if (allContaner.size() > CacheMaxCount) ClearnCahce();

    const Ref<DataContaner> container = isForce ? obj->GetOrAdd<DataContaner>() : obj->Get<DataContaner>();
    if (!container) return nullptr;
    allContaner[obj->InstanceId()] = container;
    return &container->_contaner;
}

void DataContaner::ClearnCahce() {
    allContaner.clear();
}

void DataContaner::OnDestroy() {
    // Emptied now, but the values go only with this component's memory: other destroy hooks, and a handler that is
    // running, may still use them.
    _released = std::move(_contaner);
    // A moved-from map may hold anything, so it is cleared to be surely empty.
    _contaner.clear();
    allContaner.erase(OwnNode().InstanceId());
}

AttachedValues* AttachDataExtention::GetContaner(const DataHost& obj, const DataHost& host) {
    // Even a read or a removal adds the container and an empty entry if they are not there yet,
    // because the lookup is forced and [] inserts.
    return obj.node && host.node ? &(*DataContaner::GetContaner(host.node, true))[obj.node->InstanceId()] : nullptr;
}

void AttachDataExtention::AddData(const DataHost& obj, const DataHost& host, std::string_view key, Any data) {
    if (AttachedValues* values = key.empty() ? nullptr : GetContaner(obj, host))
        (*values)[std::string(key)] = std::move(data);
}

void AttachDataExtention::RemoveData(const DataHost& obj, const DataHost& host, std::string_view key) {
    if (AttachedValues* values = key.empty() ? nullptr : GetContaner(obj, host)) values->erase(std::string(key));
}

const Any* AttachDataExtention::Find(const DataHost& obj, const DataHost& host, std::string_view key) {
    const AttachedValues* values = key.empty() ? nullptr : GetContaner(obj, host);
    if (!values) return nullptr;
    const auto found = values->find(key);
    return found == values->end() ? nullptr : &found->second;
}

void AttachDataExtention::Report(const std::exception& error) {
    Faults::Record(error);
    CLoger::LogException(error.what());
}

}  // namespace velmor
