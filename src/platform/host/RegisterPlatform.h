#pragma once

namespace velmor {

/// Makes all of the platform's components known to templates.
void RegisterPlatform();

}  // namespace velmor
