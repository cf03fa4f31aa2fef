#pragma once

#include "content/ContentBuild.h"

namespace velmor {

/// The schema as it is, and one workbook for each table. Throws at the first bad cell. Each table's number of rows
/// becomes the variable "rows.NAME" of `everywhere`.
std::vector<ContentJob> PlanTables(const std::filesystem::path& folder, Variables& everywhere);

}  // namespace velmor
