#include "framework/Schudler.h"

#include <algorithm>

#include "shared/core/Guard.h"

namespace velmor {

Schudler::SchudelItem& Schudler::Add(ItemType type, Action action) {
    return *_allSchudelItems.emplace_back(new SchudelItem{type, std::move(action)});
}

template <class Predicate>
void Schudler::Cancel(ItemType type, Predicate matches) {
    for (const auto& item : _allSchudelItems) {
        if (item->itemType == type && matches(*item)) item->destroyed = true;
    }
}

void Schudler::Schudle(Action action, float time, const Ref<Object>& refenceObj) {
    if (!action) return;
    SchudelItem& item = Add(ItemType::Sample, std::move(action));
    item.delayTime = time;
    if (refenceObj) item.attacheObj = refenceObj;
}

void Schudler::CallOnce(int key, Action action, float time, const Ref<Object>& refenceObj) {
    if (!action || !_sampleCallOnceKeys.insert(key).second) return;
    Schudle(std::move(action), time, refenceObj);
    _allSchudelItems.back()->key = key;
}

void Schudler::UnSchudle(const Action& action) {
    Cancel(ItemType::Sample, [&](const SchudelItem& item) { return item.action == action; });
}

void Schudler::ClearnAll() {
    Cancel(ItemType::Sample, [](const SchudelItem&) { return true; });
}

void Schudler::LoopSchudle(LoopAction action, float perTime, bool immediately, Action finshCallback) {
    if (!action) return;
    SchudelItem& loop = Add(ItemType::Loop, std::move(finshCallback));
    loop.loopAction = std::move(action);
    loop.delayTime = perTime;
    loop.perTimeFlag = immediately ? perTime + 1 : 0;
}

void Schudler::RemoveLoopSchudle(const LoopAction& action) {
    Cancel(ItemType::Loop, [&](const SchudelItem& item) { return item.loopAction == action; });
}

void Schudler::RemoveLoopSchudleAll() {
    Cancel(ItemType::Loop, [](const SchudelItem&) { return true; });
}

void Schudler::SetStopped(const LoopAction& action, bool stopped) {
    for (const auto& item : _allSchudelItems) {
        if (item->itemType == ItemType::Loop && item->loopAction == action) item->isStop = stopped;
    }
}

bool Schudler::HasLoopSchudle(const LoopAction& action) const {
    return action && std::ranges::any_of(_allSchudelItems, [&](const auto& item) {
               return item->loopAction == action && !item->destroyed;
           });
}

void Schudler::NextFrame(int count, Action action) {
    Add(ItemType::Frame, std::move(action)).waitFrame = count;
}

void Schudler::NextFrameCallOnce(int key, int count, Action action) {
    if (!_frameCallOnceKeys.insert(key).second) return;
    NextFrame(count, std::move(action));
    _allSchudelItems.back()->key = key;
}

void Schudler::RemoveNextFrame(const Action& action, int key) {
    Cancel(ItemType::Frame,
           [&](const SchudelItem& item) { return item.action == action && (key == -1 || item.key == key); });
}

void Schudler::Update(float deltaTime) {
    if (IsStop) return;
    // By index: what a callback adds is visited in this same pass.
    for (std::size_t i = 0; i < _allSchudelItems.size(); ++i) {
        SchudelItem& item = *_allSchudelItems[i];
        item.done = item.destroyed || (item.attacheObj && !*item.attacheObj) || Fire(item);
        if (item.done && item.key) KeysOf(item.itemType).erase(*item.key);
    }
    std::erase_if(_allSchudelItems, [](const auto& item) { return item->done; });

    ++PassFrme;
    PassTime += deltaTime;
    for (const auto& item : _allSchudelItems) {
        if (item->isStop || item->destroyed) continue;
        item->passTime += deltaTime;
        item->perTimeFlag += deltaTime;
        ++item->passFrame;
    }
}

bool Schudler::Fire(SchudelItem& item) {
    if (item.itemType == ItemType::Loop) return FireLoop(item);
    const bool due =
        item.itemType == ItemType::Frame ? item.passFrame >= item.waitFrame : item.passTime >= item.delayTime;
    if (due) FunHelper::SafeInvoke(item.action, _exceptionHandler);
    return due;
}

bool Schudler::FireLoop(SchudelItem& loop) {
    if (!loop.loopAction) return true;  // its owner is gone, which is no way to finish
    if (loop.isStop || loop.perTimeFlag < loop.delayTime) return false;
    try {
        const bool goesOn = loop.loopAction(loop.passTime, ++loop.callTimes);
        loop.perTimeFlag = 0;
        if (goesOn) return false;
    } catch (const std::exception& error) {
        Faults::Record(error);
        FunHelper::SafeInvoke(_exceptionHandler, error);
        return true;
    }
    FunHelper::SafeInvoke(loop.action);
    return true;
}

}  // namespace velmor
