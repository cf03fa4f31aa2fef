#pragma once

namespace velmor {

/// Makes every component of the game and of the layers below it known to templates.
void RegisterGame();

}  // namespace velmor
