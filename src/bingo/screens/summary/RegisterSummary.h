#pragma once

namespace velmor {

/// Makes the round summary known to templates.
void RegisterSummary();

}  // namespace velmor
