#pragma once

#include "content/ContentBuild.h"

namespace velmor {

/// Packs the built content: a bundle for each template and each folder, as addresses name them. Pictures and sounds
/// go into one more bundle a folder. Those depend on nothing, so dependencies never form a circle.
std::vector<ContentJob> PlanBundles(const std::filesystem::path& builtContent);

}  // namespace velmor
