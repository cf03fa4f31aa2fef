#pragma once

namespace velmor {

/// Makes the components of the framework, and of the platform below it, known to templates.
void RegisterFramework();

}  // namespace velmor
