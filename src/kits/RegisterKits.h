#pragma once

namespace velmor {

/// Makes the kits' components, and the game's, known to templates.
void RegisterKits();

}  // namespace velmor
