#pragma once

namespace velmor {

/// Makes the themed rooms' components known to templates.
void RegisterRooms();

}  // namespace velmor
