#pragma once

#include "platform/scene/MethodTable.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Selectable.h"
#include "shared/core/Event.h"

namespace velmor {

/// Answers a click on any graphic on or below its node that catches the pointer.
class Button : public Selectable, public ClickHandler {
public:
    TEMPLATE_FIELDS(Selectable, calls)

    /// The first image on or below the node.
    Ref<Image> GetImage() const { return OwnNode().GetBelow<Image>(Inactive::Include); }

    void OnPointerClick(const PointerEvent& event) override;

    /// What the template wires; these run before the listeners.
    std::vector<MethodCall> calls;
    Event<> onClick;
};

}  // namespace velmor
