#include "platform/widgets/RegisterWidgets.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"

namespace velmor {

void RegisterWidgets() {
    ComponentType::Register<Camera, SortingGroup, Canvas, CanvasGroup, ClipRect>();
    ComponentType::Register<HitArea, Image, RawImage, Text>();
    ComponentType::Register<Selectable, Button>();
}

}  // namespace velmor
