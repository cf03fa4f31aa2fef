/*
 * Registers the concrete widget components with `ComponentType`, grouped into views and windows,
 * graphics, controls and layouts.
 */
#include "platform/widgets/RegisterWidgets.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventTrigger.h"
#include "platform/widgets/FillWindow.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WindowFrame.h"

namespace velmor {

void RegisterWidgets() {
    ComponentType::Register<Camera, SortingGroup, Canvas, CanvasGroup, ClipRect, FillWindow, FillFrame,
                            FrameEdgeBand>();
    // `Graphic` is absent because it is abstract.
    ComponentType::Register<HitArea, Image, RawImage, Text>();
    ComponentType::Register<Selectable, Button, Toggle, Slider, ScrollView, EventTrigger>();
    // `LayoutGroup` and `LineLayout` are absent too: the first is abstract, and the second has a
    // protected constructor.
    ComponentType::Register<HorizontalLayout, VerticalLayout, GridLayout, IgnoreLayout, WindowFrame>();
}

}  // namespace velmor
