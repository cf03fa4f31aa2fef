#pragma once

namespace velmor {

/// Makes the game screen and its card views known to templates.
void RegisterCards();

}  // namespace velmor
