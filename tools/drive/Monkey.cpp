/*
 * Feeds random input to the host, one action per turn of Run, and steps it by 0 to 11 after each.
 * Taps and drags go through Touch, which drops those that begin on an exit button. Points and
 * choices draw on one shared generator, so one draw more or less changes all that follows.
 */
#include "drive/Monkey.h"

#include "platform/widgets/Button.h"

namespace velmor {
namespace {

/// A button that ends the app, by its window and its own name.
constexpr std::pair<std::string_view, std::string_view> Exits[] = {{"QuitUI", "Yes"}, {"WelcomeUI", "Close"}};

}  // namespace

void Monkey::Run(int actions) {
    for (int i = 0; i < actions && !Scene::Current().IsQuitRequested(); ++i) {
        // Of 100 values, 3 press the key, 10 drag, 15 (13 to 27) tap twice and 72 tap once.
        const int kind = Below(100);
        const Vec2 point = TemptingPoint();
        if (kind < 3) {
            _host.PressKey(Key::Escape);
        } else if (kind < 13) {
            Touch(point, AnyPoint());
        } else {
            for (int taps = kind < 28 ? 2 : 1; taps > 0; --taps) Touch(point);
        }
        _host.Step(Below(12));
    }
}

Vec2 Monkey::AnyPoint() {
    return Scene::Current().screenSize * Vec2{Below(1000) / 1000.0f, Below(1000) / 1000.0f};
}

Vec2 Monkey::TemptingPoint() {
    const auto buttons = Scene::Current().Top().GetAllBelow<Button>();
    // Without buttons the first test decides alone, which keeps Below(0), a division by zero, from
    // the loop. One time in three the buttons are passed over too.
    for (int tries = buttons.empty() || Below(3) == 0 ? 0 : 8; tries > 0; --tries) {
        const Node& node = *buttons[Below(SizeOf(buttons))]->GetNode();
        if (_host.CanTap(node)) return _host.CenterOf(node);
    }
    return AnyPoint();
}

bool Monkey::WouldQuit(Vec2 point) const {
    const auto hits = PointerRouter::Raycast(point);
    const Ref<Button> button = hits.empty() ? nullptr : hits.front()->GetAbove<Button>();
    return button && std::ranges::any_of(Exits, [&](const auto& exit) {
               const Node& node = *button->GetNode();
               return node.Name() == exit.second && node.Path().find(exit.first) != std::string::npos;
           });
}

void Monkey::Touch(Vec2 from, std::optional<Vec2> dragTo) {
    if (WouldQuit(from)) return;
    dragTo ? _host.Drag(from, *dragTo) : _host.Tap(from);
}

}  // namespace velmor
