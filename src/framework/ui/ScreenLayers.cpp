/*
 * Converts between layers and sorting orders through one table of floors, and places the screens'
 * bands within the first layer.
 */
#include "framework/ui/ScreenLayers.h"

#include <algorithm>
#include <array>

namespace velmor::ScreenLayers {
namespace {

struct Layer {
    ScreenLayer layer;
    int floor;
};

// The templates of the overlays set these orders on their root canvases.
constexpr std::array Layers{
    Layer{ScreenLayer::Screens, 0},  Layer{ScreenLayer::Beside, 9000},   Layer{ScreenLayer::Loading, 10000},
    Layer{ScreenLayer::Tips, 20000}, Layer{ScreenLayer::Adverts, 30000}, Layer{ScreenLayer::DevicePrompts, 32000},
};

}  // namespace

int Floor(ScreenLayer layer) {
    return std::ranges::find(Layers, layer, &Layer::layer)->floor;
}

ScreenLayer Of(int order) {
    ScreenLayer found = ScreenLayer::Screens;
    // Relies on ascending floors, as the last one reached wins: 10050 passes 0, 9000 and 10000 and
    // gives `Loading`.
    for (const Layer& layer : Layers) {
        if (order >= layer.floor) found = layer.layer;
    }
    return found;
}

int BandBase(int place) {
    // (9000 - 100) / 100 is 89, so place 95 gets base 8900.
    const int last = (Floor(ScreenLayer::Beside) - BandSize) / BandSize;
    return std::clamp(place, 0, last) * BandSize;
}

}  // namespace velmor::ScreenLayers
