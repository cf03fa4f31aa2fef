#pragma once

#include "content/ContentBuild.h"

namespace velmor {

/// One job for each sound that the XML files below the folder describe (see content/README.md).
std::vector<ContentJob> PlanSound(const std::filesystem::path& folder, Variables& everywhere);

}  // namespace velmor
