/*
 * Queues what the host posts and, when the scene reads input, turns the queue into state to poll
 * and into calls on the pointer router. Read first clears what lasts one frame, then applies the
 * queue in order; held buttons and unfinished touches carry over.
 */
#include "platform/input/Input.h"

#include "platform/scene/Scene.h"

namespace velmor {

Input::Input() {
    Scene::Current().readingInput.Add({this, &Input::Read});
}

Input& Input::Current() {
    return Scene::Current().Service<Input>();
}

bool Input::AnyTouchHeld() const {
    return !_touches.empty() || IsHeld(PointerButton::Left) || IsHeld(PointerButton::Right) ||
           IsHeld(PointerButton::Middle);
}

void Input::Read() {
    _wheel = {};
    _wentDown.reset();
    _wentUp.reset();
    // An ended touch stays for the rest of the frame that ended it, so that polling can still see
    // it.
    std::erase_if(_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : _touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};

    _router.BeginFrame();
    if (!uiEnabled) _router.Cancel();
    // Taken out first, so that anything a handler posts waits for the next frame instead of
    // changing the vector being walked.
    const std::vector<Happening> posted = std::exchange(_posted, {});
    for (std::size_t i = 0; i < posted.size(); ++i) {
        // A mouse reports many moves a frame; only the last of a run matters.
        const auto isMove = [&](std::size_t at) {
            return at < posted.size() && std::holds_alternative<PointerMoved>(posted[at]);
        };
        if (!isMove(i) || !isMove(i + 1)) std::visit([this](auto happening) { Apply(happening); }, posted[i]);
    }
}

void Input::Apply(PointerMoved moved) {
    _pointer = moved.position;
    if (uiEnabled) _router.Move(_pointer);
}

void Input::Apply(ButtonChanged changed) {
    Note(Bit(changed.button), changed.down);
    if (!uiEnabled) return;
    // The router misses moves while uiEnabled is false, so it is brought to the pointer before the
    // button acts.
    _router.Move(_pointer);
    changed.down ? _router.Press(changed.button) : _router.Release(changed.button);
}

void Input::Apply(WheelTurned turned) {
    _wheel += turned.notches;
    if (uiEnabled) _router.Turn(turned.notches);
}

void Input::Apply(FingerChanged changed) {
    auto touch = std::ranges::find(_touches, changed.id, &Touch::id);
    const bool isNew = touch == _touches.end();
    if (isNew && !changed.down) return;
    if (isNew) touch = _touches.insert(touch, {changed.id, changed.position});
    // Adds up over a frame: a touch at 10 that reports 12 and then 15 has a delta of 5.
    touch->delta += changed.position - std::exchange(touch->position, changed.position);
    if (!changed.down) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->phase == TouchPhase::Stationary) {
        touch->phase = TouchPhase::Moved;
    }

    // Only a new finger can lead, so when the leader lifts, one that already rests on the screen
    // does not take over.
    if (isNew && !_leadingFinger) _leadingFinger = changed.id;
    if (_leadingFinger != changed.id) return;
    Apply(PointerMoved{changed.position});
    if (isNew || !changed.down) Apply(ButtonChanged{PointerButton::Left, changed.down});
    if (!changed.down) _leadingFinger.reset();
}

void Input::Note(int bit, bool down) {
    _held[bit] = down;
    (down ? _wentDown : _wentUp).set(bit);
}

}  // namespace velmor
