#pragma once

#include <functional>
#include <vector>

#include "framework/AttachDataExtention.h"
#include "framework/ui/Axis.h"

namespace velmor {

/// Helpers on nodes. Given an absent or destroyed node they do nothing, and give their neutral result.
/// What they remember about a node is attached data; an absent host stands for the node itself.
class NodeExtention {
public:
    using NodeCallback = Callback<void(Ref<Node>)>;
    using Condition = std::function<bool(const Ref<Node>&)>;

    static void DestroyChilds(const Ref<Node>& go, const std::vector<int>& exceptIndex = {});
    /// Walks a snapshot; with `isReverse`, index 0 is the last child.
    static void OprationChilds(const Ref<Node>& go, const std::function<void(int, Ref<Node>)>& action,
                               bool isReverse = false);
    /// The children that meet every condition, last child first.
    static std::vector<Ref<Node>> GetChilds(const Ref<Node>& go, const std::vector<Condition>& condtions = {});
    static Ref<Node> GetChild(const Ref<Node>& go, const std::vector<Condition>& condtions = {});
    static Ref<Node> GetLastChild(const Ref<Node>& go) { return GetChild(go); }
    /// The names from below `target`, or from the root, down to the node.
    static std::string GetTreePath(const Ref<Node>& transform, const Ref<Node>& target = {});
    /// Breadth first, without the root.
    static void ForeachChilsTree(const Ref<Node>& root,
                                 const std::function<void(const std::string& path, Ref<Node>)>& action);

    static std::vector<float> ToArray(Vec3 src) { return {src.x, src.y, src.z}; }
    static Vec3 ArrayToVector3(std::vector<float> src);
    static Vec2 ToLocalPos(Vec2 worldPos, const Ref<Node>& obj) { return obj ? obj->ToLocal(worldPos) : worldPos; }
    /// Sets off at two thirds of the mean speed and gains evenly.
    static Vec2 AccelerateMoveLerp(Vec2 start, Vec2 end, float useTime, float now);
    /// Of every graphic on the node and on its active descendants.
    static void SetUIColor(const Ref<Node>& obj, Color color);

    /// Each changes one component and gives the node back. `Axis::All` throws.
    static Ref<Node> SetPositionAxis(const Ref<Node>& t, Axis dir, float value);
    static Ref<Node> SetLocalPositionAxis(const Ref<Node>& t, Axis dir, float value);
    static Ref<Node> SetRotationAxis(const Ref<Node>& t, Axis dir, float value);
    static Ref<Node> SetLocalRotationAxis(const Ref<Node>& t, Axis dir, float value);
    static Ref<Node> SetScaleAxis(const Ref<Node>& t, Axis dir, float value);

    /// These take `a`'s rectangle as centred on its origin, whatever its pivot.
    static bool IsIntersect(const Ref<Node>& a, const Ref<Node>& b);
    static bool RectIsIntersect(const Ref<Node>& a, const Ref<Node>& b);
    /// `target`, and then `a` less `b` as strips that do not touch. Nothing is added unless the two overlap.
    static std::vector<Rect> SplitByRect(Rect a, Rect b, std::vector<Rect> target = {});
    /// The same with strips that span all of `a`, and so overlap at its corners.
    static std::vector<Rect> MaxSplitByRect(Rect a, Rect b, std::vector<Rect> target = {});

    static bool GetUIIsOpen(const Ref<Node>& go, const DataHost& host = {});
    static void SetUIIsOpen(const Ref<Node>& go, bool isOpen, const DataHost& host = {});
    static bool IsAnimation(const Ref<Node>& go, const DataHost& host = {});
    static void SetIsAnimation(const Ref<Node>& go, bool isAnimation, const DataHost& host = {});

    /// The callbacks stay after they have run. Removing an empty callback removes all.
    static void AddCloseCallback(const Ref<Node>& go, NodeCallback callback, const DataHost& host = {});
    static void RemoveCloseCallback(const Ref<Node>& go, const NodeCallback& callback = {}, const DataHost& host = {});
    static void ExecuteCloseCallback(const Ref<Node>& go, const DataHost& host = {});
    static void AddWillCloseCallback(const Ref<Node>& go, NodeCallback callback, const DataHost& host = {});
    static void RemoveWillCloseCallback(const Ref<Node>& go, const NodeCallback& callback = {},
                                        const DataHost& host = {});
    static void ExecuteWillCloseCallback(const Ref<Node>& go, const DataHost& host = {});

    /// The positions are in world space.
    static void RecoderShowHiddenPos(const Ref<Node>& obj, const DataHost& host, Vec2 showPos, Vec2 hiddenPos,
                                     bool nowIshow);
    static void RecoderShowHiddenPos(const Ref<Node>& obj, Vec2 showPos, Vec2 hiddenPos, bool nowIshow) {
        RecoderShowHiddenPos(obj, {}, showPos, hiddenPos, nowIshow);
    }
    static bool GetIsShowForSwapByPos(const Ref<Node>& obj, const DataHost& host = {});
    static void SetShowForSwapByPos(const Ref<Node>& obj, bool isShow, const DataHost& host = {});
    /// Slides from the one recorded position to the other. When the node is there already, not even the callback runs.
    static void SwapHiddenAndShowByPos(const Ref<Node>& obj, const DataHost& host, bool isShow, float time,
                                       bool isSetActive = false, Action callback = {});
};

}  // namespace velmor
