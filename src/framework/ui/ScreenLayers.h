#pragma once

namespace velmor {

/// What stands above what, from the back. Each layer begins at a sorting order of the default layer (its floor) and
/// ends where the next begins, and each has one rule. A window that takes input is never under a screen that covers
/// it: the screens keep to their own layer, and whatever stands in a later layer stands in front of every screen.
enum class ScreenLayer {
    /// The open screens, pages and windows alike: one band of `ScreenLayers::BandSize` orders each, in the order they
    /// were shown, so that a screen covers those shown before it and its own parts stay within its band.
    Screens,
    /// Windows that the game shows beside the screens and not as one of them (the welcome): in front of every screen.
    Beside,
    /// The loading screen, which keeps its template's orders: in front of every screen while the game loads.
    Loading,
    /// The tip layer: the game's dialog, its veils, the flights and the cover of a change of screens. In front of the
    /// loading screen, so that a question asked stays in front until it is answered.
    Tips,
    /// The full-screen adverts.
    Adverts,
    /// The device's prompts, which stand outside the game's canvas (the photo picker, a purchase, an advert's card):
    /// in front of all of the game, as the device's own.
    DevicePrompts,
};

namespace ScreenLayers {

inline constexpr int BandSize = 100;

int Floor(ScreenLayer layer);
/// The layer that a sorting order lies in; an order below every floor is a screen's.
ScreenLayer Of(int order);
/// The base of the band of the screen at `place` in the open list, oldest first. However many screens are open, the
/// bands stay within their layer: the last ones then share the band below its end.
int BandBase(int place);

}  // namespace ScreenLayers
}  // namespace velmor
