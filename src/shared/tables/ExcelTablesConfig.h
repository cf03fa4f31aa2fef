#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmor {

struct TableField {
    /// Both are empty for a child that is no field, which fails when the table is read.
    std::string name;
    std::string type;
    std::string enumName;
    bool isArray = false;
};

struct TableLayout {
    std::string name;
    /// A vertical table holds keys and values instead of rows.
    bool isVertical = false;
    std::vector<TableField> fields;
};

/// The parsed table schema: which layout each sheet has.
class ExcelTablesConfig {
public:
    /// Throws with `configFilePath` in front of the message; what was registered before the error stays.
    void ReadConfig(const std::string& xmlConfig, const std::string& configFilePath);

    /// The sheet's own layout, else its workbook's, else null.
    const TableLayout* SheetNameToTable(const std::string& excelName, const std::string& sheetName) const;
    const TableLayout* TypeNameToTable(const std::string& typeName) const;

private:
    using Layouts = std::map<std::string, std::shared_ptr<const TableLayout>>;
    struct Parser;

    Layouts _bySheetName;
    Layouts _byTypeName;
    Layouts _byExcelName;
};

}  // namespace velmor
