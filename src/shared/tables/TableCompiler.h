#pragma once

#include <filesystem>
#include <string_view>

#include "shared/core/Bytes.h"
#include "shared/tables/ExcelTablesConfig.h"

namespace velmor {

/// Turns the editable text of a table (see content/README.md) into a workbook of one sheet, named after the file.
/// A mistake throws, naming the file, the row and the column. `rows`, when given, receives the number of rows.
Bytes CompileTable(const ExcelTablesConfig& schema, const std::filesystem::path& file, std::string_view text,
                   int* rows = nullptr);

}  // namespace velmor
