#pragma once

namespace velmor {

/// Makes the components of a round's head-up display known to templates.
void RegisterHud();

}  // namespace velmor
