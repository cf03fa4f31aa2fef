#pragma once

#include "content/ContentBuild.h"

namespace velmor {

/// One job for each sprite that the SVG files below the folder describe (see content/README.md).
std::vector<ContentJob> PlanArt(const std::filesystem::path& folder, Variables& everywhere);

}  // namespace velmor
