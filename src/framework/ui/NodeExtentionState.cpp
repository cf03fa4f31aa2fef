// What is remembered about a node: its open flag, its close callbacks and its slide.

#include "framework/CLoger.h"
#include "framework/ui/NodeExtention.h"
#include "platform/anim/Tween.h"
#include "shared/core/Guard.h"

namespace velmor {
namespace {

using Callbacks = std::vector<NodeExtention::NodeCallback>;

constexpr std::string_view CloseCallbacks = "closeCallbacks";
constexpr std::string_view WillCloseCallbacks = "willCloseCallbacks";

// A host without a node is replaced by the node itself, here and in `Remember`, so both must be
// given the same host to meet the same data. `T` has to be the type stored under the key: `bool`,
// `Vec2` or `Callbacks`.
template <class T>
T Recall(const Ref<Node>& node, const DataHost& host, std::string_view key) {
    return AttachDataExtention::GetData<T>(node, host.node ? host : node, key);
}

void Remember(const Ref<Node>& node, const DataHost& host, std::string_view key, Any value) {
    AttachDataExtention::AddData(node, host.node ? host : node, key, std::move(value));
}

// Reads the list, extends it and stores it again. Duplicates are kept, so a callback added twice
// runs twice.
void AddTo(std::string_view key, const Ref<Node>& node, const DataHost& host, NodeExtention::NodeCallback callback) {
    auto callbacks = Recall<Callbacks>(node, host, key);
    callbacks.push_back(std::move(callback));
    Remember(node, host, key, std::move(callbacks));
}

// An empty callback starts from an empty list, which is then stored and so clears them all.
// Otherwise only the first equal entry goes, and a callback added twice still runs once.
void RemoveFrom(std::string_view key, const Ref<Node>& node, const DataHost& host,
                const NodeExtention::NodeCallback& callback) {
    auto callbacks = callback == nullptr ? Callbacks{} : Recall<Callbacks>(node, host, key);
    if (const auto first = std::ranges::find(callbacks, callback); first != callbacks.end()) callbacks.erase(first);
    Remember(node, host, key, std::move(callbacks));
}

// Runs over the list as it was recalled, so callbacks added or removed meanwhile count from the
// next run. An exception ends the run: the callbacks after it are skipped, and the error is
// recorded and logged instead of reaching the caller. `node` is taken by value, so a callback that
// resets the caller's reference does not change what the later ones receive.
void Execute(std::string_view key, Ref<Node> node, const DataHost& host) {
    try {
        for (const auto& callback : Recall<Callbacks>(node, host, key)) callback(node);
    } catch (const std::exception& error) {
        Faults::Record(error);
        CLoger::LogException(error);
    }
}

}  // namespace

bool NodeExtention::GetUIIsOpen(const Ref<Node>& go, const DataHost& host) {
    return Recall<bool>(go, host, "isOpen");
}

// Only records the flag; it neither shows the node nor runs the close callbacks.
void NodeExtention::SetUIIsOpen(const Ref<Node>& go, bool isOpen, const DataHost& host) {
    Remember(go, host, "isOpen", isOpen);
}

bool NodeExtention::IsAnimation(const Ref<Node>& go, const DataHost& host) {
    return Recall<bool>(go, host, "isAnimation");
}

void NodeExtention::SetIsAnimation(const Ref<Node>& go, bool isAnimation, const DataHost& host) {
    Remember(go, host, "isAnimation", isAnimation);
}

bool NodeExtention::GetIsShowForSwapByPos(const Ref<Node>& obj, const DataHost& host) {
    return Recall<bool>(obj, host, "isShow");
}

// Changes the record without moving the node, so a later swap to the same state does nothing.
void NodeExtention::SetShowForSwapByPos(const Ref<Node>& obj, bool isShow, const DataHost& host) {
    Remember(obj, host, "isShow", isShow);
}

void NodeExtention::AddCloseCallback(const Ref<Node>& go, NodeCallback callback, const DataHost& host) {
    AddTo(CloseCallbacks, go, host, std::move(callback));
}

void NodeExtention::RemoveCloseCallback(const Ref<Node>& go, const NodeCallback& callback, const DataHost& host) {
    RemoveFrom(CloseCallbacks, go, host, callback);
}

void NodeExtention::ExecuteCloseCallback(const Ref<Node>& go, const DataHost& host) {
    Execute(CloseCallbacks, go, host);
}

void NodeExtention::AddWillCloseCallback(const Ref<Node>& go, NodeCallback callback, const DataHost& host) {
    AddTo(WillCloseCallbacks, go, host, std::move(callback));
}

void NodeExtention::RemoveWillCloseCallback(const Ref<Node>& go, const NodeCallback& callback, const DataHost& host) {
    RemoveFrom(WillCloseCallbacks, go, host, callback);
}

void NodeExtention::ExecuteWillCloseCallback(const Ref<Node>& go, const DataHost& host) {
    Execute(WillCloseCallbacks, go, host);
}

// Has to come before the first swap, which takes both ends of its slide from here. The node itself
// is not moved.
void NodeExtention::RecoderShowHiddenPos(const Ref<Node>& obj, const DataHost& host, Vec2 showPos, Vec2 hiddenPos,
                                         bool nowIshow) {
    Remember(obj, host, "showPos", showPos);
    Remember(obj, host, "hiddenPos", hiddenPos);
    SetShowForSwapByPos(obj, nowIshow, host);
}

void NodeExtention::SwapHiddenAndShowByPos(const Ref<Node>& obj, const DataHost& host, bool isShow, float time,
                                           bool isSetActive, Action callback) {
    if (!obj || GetIsShowForSwapByPos(obj, host) == isShow) return;
    // The flag turns when the slide starts, so repeating the same request during the slide is
    // ignored.
    SetShowForSwapByPos(obj, isShow, host);
    SetIsAnimation(obj, true);
    const Vec2 shown = Recall<Vec2>(obj, host, "showPos");
    const Vec2 hidden = Recall<Vec2>(obj, host, "hiddenPos");

    // A node to be shown is activated before it slides in, while one to be hidden stays active
    // until the slide has ended.
    if (isShow && isSetActive) obj->SetActive(true);
    // The slide starts from the opposite recorded position, wherever the node is now. With shown
    // at (0, 0) and hidden at (0, -800), showing jumps to -800 and moves up to 0, running slightly
    // past it because of the `OutBack` ease.
    obj->SetWorldPosition(isShow ? hidden : shown);
    Tweens::Move(obj, isShow ? shown : hidden, time)
        ->SetEase(Ease::OutBack)
        ->OnComplete([obj, isShow, isSetActive, callback] {
            // The animation flag and the active state are settled before the callback, which
            // therefore sees the final state. The node may be gone by then, hence the test before
            // it is activated or deactivated.
            SetIsAnimation(obj, false);
            if (obj && isSetActive) obj->SetActive(isShow);
            callback();
        });
}

}  // namespace velmor
