#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Node.h"

namespace velmor {

/// Marks the frame of a window that the player answers or closes. Whatever opens later is drawn in front of it.
class WindowFrame : public Component {};

/// The highest sorting order at which the frame of an open window is drawn, on the default layer and outside the
/// nodes that `ignore` picks; none while no window is open.
std::optional<int> FrontWindowOrder(const std::function<bool(const Node& frame)>& ignore);

}  // namespace velmor
