#pragma once

#include "content/ContentBuild.h"

namespace velmor {

/// The schema as it is, and one workbook for each table. Throws at the first bad cell.
std::vector<ContentJob> PlanTables(const std::filesystem::path& folder);

}  // namespace velmor
