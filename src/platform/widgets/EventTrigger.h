/*
 * Turns the pointer handlers' calls into listener lists, one for each `Kind`. An override passes
 * its event to the list that `On` returns, and listeners are added through the same `On`.
 */
#pragma once

#include "platform/input/PointerEvents.h"
#include "shared/core/Event.h"

namespace velmor {

/// Offers the pointer events of its node as listener lists. It takes drags only while someone listens to them.
class EventTrigger : public Component,
                     public PressHandler,
                     public ClickHandler,
                     public HoverHandler,
                     public DragHandler {
public:
    // The order matters: `AcceptsDrag` scans from `BeginDrag` to the end, so the drag kinds must
    // stay last, and a kind added after them would count as a drag.
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

    Event<const PointerEvent&>& On(Kind kind) { return _events[static_cast<int>(kind)]; }

    void OnPointerEnter(const PointerEvent& event) override { On(Kind::Enter)(event); }
    void OnPointerExit(const PointerEvent& event) override { On(Kind::Exit)(event); }
    void OnPointerDown(const PointerEvent& event) override { On(Kind::Down)(event); }
    void OnPointerUp(const PointerEvent& event) override { On(Kind::Up)(event); }
    void OnPointerClick(const PointerEvent& event) override { On(Kind::Click)(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(Kind::BeginDrag)(event); }
    void OnDrag(const PointerEvent& event) override { On(Kind::Drag)(event); }
    void OnEndDrag(const PointerEvent& event) override { On(Kind::EndDrag)(event); }

    // One listener on any of the three drag lists is enough, and the answer changes as listeners
    // come and go.
    bool AcceptsDrag() const override {
        const auto firstOfDrag = _events.begin() + static_cast<int>(Kind::BeginDrag);
        return std::any_of(firstOfDrag, _events.end(), [](const auto& event) { return !event.IsEmpty(); });
    }

private:
    // Indexed by the value of `Kind`, so its length must grow with the enum.
    std::array<Event<const PointerEvent&>, 8> _events;
};

}  // namespace velmor
