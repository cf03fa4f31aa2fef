#pragma once

namespace velmor {

/// Makes this folder's components known to templates.
void RegisterPopups();

}  // namespace velmor
