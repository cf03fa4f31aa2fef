#pragma once

namespace velmor {

/// The store's components, and the desktop's stand-ins for the two app stores.
void RegisterStore();

}  // namespace velmor
