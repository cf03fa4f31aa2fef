#pragma once

#include "platform/widgets/ScrollView.h"

namespace velmor {

/// A scroll view that hands its drags to others, such as an enclosing one, and scrolls only when told to.
class ExecuteParentScroll : public ScrollView {
public:
    bool AcceptsDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override {
        if (beginHandler) beginHandler->OnBeginDrag(event);
    }
    void OnDrag(const PointerEvent& event) override {
        if (dragHandler) dragHandler->OnDrag(event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (endDragHander) endDragHander->OnEndDrag(event);
    }

    void RealDragBegin(const PointerEvent& event) { ScrollView::OnBeginDrag(event); }
    void RealDrag(const PointerEvent& event) { ScrollView::OnDrag(event); }
    void RealDragEnd(const PointerEvent& event) { ScrollView::OnEndDrag(event); }

    Ref<DragHandler> beginHandler;
    Ref<DragHandler> dragHandler;
    Ref<DragHandler> endDragHander;
};

}  // namespace velmor
