#pragma once

#include "platform/widgets/LayoutGroup.h"
#include "shared/core/Event.h"

namespace velmor {

/// A row that announces each of its layout passes.
class EventHorizontalLayoutGroup : public HorizontalLayout {
public:
    void Arrange() override {
        OnReBuildStart();
        HorizontalLayout::Arrange();
        OnRebuildEnd();
    }

    Event<> OnReBuildStart;
    Event<> OnRebuildEnd;
};

}  // namespace velmor
