#pragma once

#include "platform/scene/Node.h"

namespace velmor {

/// Makes the nodes and components that an expanded `<Node>` element describes, on the scene's shelf,
/// where no hook runs. Throws `TemplateError` and then leaves nothing behind.
Ref<Node> BuildTemplate(const TemplateElement& root);

}  // namespace velmor
