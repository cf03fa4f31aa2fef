#pragma once

namespace velmor {

/// Makes the bet window, its tutorial step and the rules screen known to templates.
void RegisterBetScreens();

}  // namespace velmor
