#pragma once

namespace velmor {

/// Makes the tip layer, the top bar, the loading screen and the tutorial windows known to templates.
void RegisterOverlays();

}  // namespace velmor
