#pragma once

#include <vector>

#include "platform/scene/TemplateElement.h"

namespace velmor {

inline constexpr int SampleRate = 44100;

/// The samples of a `<sound>` recipe (see content/README.md), not yet brought to a level.
std::vector<float> Synthesise(const TemplateElement& sound);

}  // namespace velmor
