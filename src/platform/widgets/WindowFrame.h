#pragma once

#include <functional>
#include <optional>

#include "platform/scene/Node.h"

namespace velmor {

/// Marks the frame of a window that the player answers or closes. Whatever opens later is drawn in front of it.
class WindowFrame : public Component {};

/// Nothing of the window that it is on catches the pointer while it lets taps through, so a tap reaches what lies
/// beneath: a window whose close has begun, a dialog that has been answered and fades.
class LetTapsThrough : public Component {
public:
    static constexpr bool BuiltInPart = true;  // not a script: see `ComponentType::builtIn`

    /// Adds the part when it is wanted and missing.
    static void Set(const Ref<Node>& window, bool letThrough = true);
    static bool IsSet(const Ref<Node>& window);

    void ModifyDrawState(DrawState& state) const override;

    bool letsThrough = true;
};

/// The highest sorting order at which the frame of an open window is drawn, on the default layer and outside the
/// nodes that `ignore` picks; none while no window is open.
std::optional<int> FrontWindowOrder(const std::function<bool(const Node& frame)>& ignore);

}  // namespace velmor
