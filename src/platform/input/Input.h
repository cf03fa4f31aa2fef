#pragma once

#include <bitset>
#include <variant>
#include <vector>

#include "platform/input/PointerRouter.h"

namespace velmor {

enum class Key { Escape, Other };
enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// What the player does. The host posts it as it happens; each frame begins by routing it to the components
/// and taking a snapshot to poll. Positions are screen pixels from the lower left. A service of the scene.
class Input : public Object {
public:
    struct PointerMoved {
        Vec2 position;
    };
    struct ButtonChanged {
        PointerButton button;
        bool down;
    };
    struct WheelTurned {
        Vec2 notches;
    };
    struct KeyChanged {
        Key key;
        bool down;
    };
    /// The first finger also acts as the pointer and its left button.
    struct FingerChanged {
        int id;
        Vec2 position;
        bool down;
    };
    using Happening = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, FingerChanged>;

    Input();
    static Input& Current();

    void Post(Happening happening) { _posted.push_back(happening); }

    Vec2 PointerPosition() const { return _pointer; }
    Vec2 Wheel() const { return _wheel; }
    bool IsHeld(PointerButton button = PointerButton::Left) const { return _held[Bit(button)]; }
    bool WentDown(PointerButton button = PointerButton::Left) const { return _wentDown[Bit(button)]; }
    bool WentUp(PointerButton button = PointerButton::Left) const { return _wentUp[Bit(button)]; }
    bool WentDown(Key key) const { return _wentDown[Bit(key)]; }
    bool WentUp(Key key) const { return _wentUp[Bit(key)]; }
    /// Mouse buttons count as keys here, and as touches in `AnyTouchHeld`.
    bool AnyKeyWentDown() const { return _wentDown.any(); }
    bool AnyTouchHeld() const;
    const std::vector<Touch>& Touches() const { return _touches; }

    /// While false no component gets pointer events. Polling goes on.
    bool uiEnabled = true;

private:
    static int Bit(PointerButton button) { return static_cast<int>(button); }
    static int Bit(Key key) { return 3 + static_cast<int>(key); }

    void Read();
    void Apply(PointerMoved moved);
    void Apply(ButtonChanged changed);
    void Apply(WheelTurned turned);
    void Apply(KeyChanged changed) { Note(Bit(changed.key), changed.down); }
    void Apply(FingerChanged changed);
    void Note(int bit, bool down);

    std::vector<Happening> _posted;
    PointerRouter _router;
    Vec2 _pointer;
    Vec2 _wheel;
    std::bitset<5> _held;
    std::bitset<5> _wentDown;
    std::bitset<5> _wentUp;
    std::vector<Touch> _touches;
    std::optional<int> _leadingFinger;
};

}  // namespace velmor
