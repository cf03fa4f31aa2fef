#pragma once

namespace velmor {

/// Makes the components of this folder known to templates.
void RegisterUi();

}  // namespace velmor
