#pragma once

#include "platform/scene/Component.h"

namespace velmor {

/// Runs the routines of `AnalyseManager`, which is no component itself.
class AnalyseRuner : public Component {
public:
    /// Made on "[GameManager]" whenever there is none.
    static Ref<AnalyseRuner> I();
};

}  // namespace velmor
