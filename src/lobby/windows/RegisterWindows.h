#pragma once

namespace velmor {

void RegisterWindows();

}  // namespace velmor
