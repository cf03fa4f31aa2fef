#pragma once

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "shared/objects/FunHelper.h"

namespace velmor {

/// Holds timed calls and runs one pass over them each time it is told to. Cancelling only marks a call;
/// a call-once key stays taken until a pass has dropped its call. For the main thread only.
class Schudler {
public:
    /// Gets the seconds since it was added and the number of this call, from 1. It runs again while it gives true.
    using LoopAction = Callback<bool(float passTime, int callTimes)>;

    explicit Schudler(ErrorHandler exceptionHandler) : _exceptionHandler(std::move(exceptionHandler)) {}

    /// After `time` seconds, unless `refenceObj` is destroyed first.
    void Schudle(Action action, float time, const Ref<Object>& refenceObj = {});
    /// The same, but ignored while a call with this key is pending.
    void CallOnce(int key, Action action, float time, const Ref<Object>& refenceObj = {});
    void UnSchudle(const Action& action);
    /// Cancels the delayed calls; loops and frame-counted calls stay.
    void ClearnAll();

    /// The interval starts afresh at each call, so a loop never catches up.
    void LoopSchudle(LoopAction action, float perTime, bool immediately, Action finshCallback = {});
    void LoopSchudle(LoopAction action, float perTime, Action finshCallback = {}) {
        LoopSchudle(std::move(action), perTime, false, std::move(finshCallback));
    }
    void PerFrame(LoopAction action, Action finshCallback = {}) {
        LoopSchudle(std::move(action), 0, std::move(finshCallback));
    }
    /// Without the finish callback.
    void RemoveLoopSchudle(const LoopAction& action);
    void RemoveLoopSchudleAll();
    void StopLoopSchudle(const LoopAction& action) { SetStopped(action, true); }
    void ContinueLoopSchudle(const LoopAction& action) { SetStopped(action, false); }
    bool HasLoopSchudle(const LoopAction& action) const;

    void NextFrame(Action action) { NextFrame(1, std::move(action)); }
    void NextFrame(int count, Action action);
    /// These keys are apart from those of `CallOnce`.
    void NextFrameCallOnce(int key, Action action) { NextFrameCallOnce(key, 1, std::move(action)); }
    void NextFrameCallOnce(int key, int count, Action action);
    /// A key of -1 matches any.
    void RemoveNextFrame(const Action& action, int key = -1);

    void Update(float deltaTime);

    bool IsStop = false;
    float PassTime = 0;
    int PassFrme = 0;

private:
    enum class ItemType { Sample, Loop, Frame };

    struct SchudelItem {
        ItemType itemType;
        /// For a loop, its finish callback.
        Action action;
        LoopAction loopAction;
        std::optional<int> key;
        std::optional<Ref<Object>> attacheObj;
        float passTime = 0;
        float delayTime = 0;
        float perTimeFlag = 0;
        int callTimes = 0;
        int waitFrame = 0;
        int passFrame = 0;
        bool isStop = false;
        bool destroyed = false;
        bool done = false;
    };

    SchudelItem& Add(ItemType type, Action action);
    std::unordered_set<int>& KeysOf(ItemType type) {
        return type == ItemType::Frame ? _frameCallOnceKeys : _sampleCallOnceKeys;
    }
    void SetStopped(const LoopAction& action, bool stopped);
    template <class Predicate>
    void Cancel(ItemType type, Predicate matches);
    /// True when the item is to leave the list.
    bool Fire(SchudelItem& item);
    bool FireLoop(SchudelItem& loop);

    std::vector<std::unique_ptr<SchudelItem>> _allSchudelItems;
    std::unordered_set<int> _sampleCallOnceKeys;
    std::unordered_set<int> _frameCallOnceKeys;
    ErrorHandler _exceptionHandler;
};

}  // namespace velmor
