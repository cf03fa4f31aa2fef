#pragma once

#include "platform/render/DrawOrder.h"
#include "platform/scene/Node.h"

namespace velmor {

/// Something that has a place of its own in the drawing order, for itself and all below it.
class SortingGroup : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    static constexpr int DefaultLayer = 0;

    TEMPLATE_FIELDS(Component, sortingLayer, sortingOrder)

    void ModifyDrawState(DrawState& state) const override {
        state.sortingLayer = sortingLayer;
        state.sortingOrder = sortingOrder;
    }

    int sortingLayer = DefaultLayer;
    int sortingOrder = 0;
};

/// A sheet of user interface. Inside another canvas, its own order counts only with `overrideSorting`.
class Canvas : public SortingGroup {
public:
    TEMPLATE_FIELDS(SortingGroup, overrideSorting)

    void ModifyDrawState(DrawState& state) const override {
        if (overrideSorting || !state.insideCanvas) SortingGroup::ModifyDrawState(state);
        state.insideCanvas = true;
    }

    bool overrideSorting = false;
};

/// Fades a subtree as one, or takes it away from the pointer.
class CanvasGroup : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`
    TEMPLATE_FIELDS(Component, alpha, interactable, catchesPointer)

    void ModifyDrawState(DrawState& state) const override {
        state.alpha *= std::clamp(alpha, 0.0f, 1.0f);
        state.interactable &= interactable;
        state.catchesPointer &= catchesPointer;
    }

    float alpha = 1;
    /// When false the subtree still blocks the pointer, but answers nothing.
    bool interactable = true;
    bool catchesPointer = true;
};

/// Cuts its subtree off at the node's rectangle, for the eye and for the pointer.
class ClipRect : public Component {
public:
    void ModifyDrawState(DrawState& state) const override {
        const Rect own = OwnNode().WorldBounds();
        state.clip = state.clip ? state.clip->Intersection(own) : own;
    }
};

}  // namespace velmor
