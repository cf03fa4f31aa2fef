#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Marks the frame of a window that the player answers or closes.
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

}  // namespace velmor
