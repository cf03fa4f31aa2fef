#pragma once

#include <map>

#include "shared/core/Bytes.h"
#include "shared/core/Callback.h"
#include "shared/objects/SingleSysObj.h"
#include "shared/tables/ExcelTablesConfig.h"
#include "shared/tables/TypeRegistry.h"

namespace velmor {

/// Rows are shared by everyone who reads their table.
template <class Row>
using TableRows = std::vector<std::shared_ptr<const Row>>;

/// Serves the configuration tables. Each is decoded on first request and kept for good.
/// A table that is missing, empty or unreadable is null; a broken schema or a cut-off workbook throws.
class TableDataMannager : public SingleSysObj<TableDataMannager> {
public:
    /// A workbook's bytes by name; empty when there is no such workbook.
    using ExcelLoader = Callback<Bytes(const std::string&)>;
    using TypeLoader = Callback<const RuntimeType*(const std::string&)>;

    /// Hears why a table is unreadable.
    Callback<void(const std::exception&)> OnException;

    /// Without a type loader, type names in the schema are full names. The caches stay as they are.
    void InitConfig(const std::string& config, ExcelLoader excelLoader, const std::string& configFilePath = "");
    void InitConfig(const std::string& config, ExcelLoader excelLoader, TypeLoader typeLoader,
                    const std::string& configFilePath = "");

    /// From the workbook and sheet that are named after the row type.
    template <class T>
    std::shared_ptr<const TableRows<T>> GetTableRowDatas() {
        const std::string& name = RuntimeType::Of<T>().name;
        return GetRows<T>(name, name);
    }

    template <class T>
    std::shared_ptr<TableRows<T>> GetTableRowDatas(const Callback<bool(const T&)>& find) {
        const std::string& name = RuntimeType::Of<T>().name;
        return GetTableRowDatas<T>(name, name, find);
    }

    /// A new list of the rows for which `find` holds.
    template <class T>
    std::shared_ptr<TableRows<T>> GetTableRowDatas(const std::string& excelName, const std::string& sheetName,
                                                   const Callback<bool(const T&)>& find) {
        const auto rows = find ? GetRows<T>(excelName, sheetName) : nullptr;
        if (!rows) return nullptr;
        auto found = std::make_shared<TableRows<T>>(*rows);
        std::erase_if(*found, [&](const auto& row) { return !find(*row); });
        return found;
    }

    std::shared_ptr<const AnyMap> GetVertTableData(const std::string& excelName, const std::string& sheetName);

    static std::string ExcelSheetCacheKey(const std::string& excelName, const std::string& sheetName) {
        return excelName + '_' + sheetName;
    }

private:
    /// Turns untyped rows into the list that is cached.
    using RowPacker = Any (*)(const AnyList&);

    template <class T>
    std::shared_ptr<const TableRows<T>> GetRows(const std::string& excelName, const std::string& sheetName) {
        using Table = std::shared_ptr<const TableRows<T>>;
        const Any table = GetTableData(excelName, sheetName, &RuntimeType::Of<T>(), [](const AnyList& untyped) {
            auto rows = std::make_shared<TableRows<T>>();
            for (const Any& row : untyped) rows->push_back(std::make_shared<T>(row.As<T>()));
            return Any(Table(rows));
        });
        return table.Is<Table>() ? table.As<Table>() : nullptr;
    }

    Any GetTableData(const std::string& excelName, const std::string& sheetName, const RuntimeType* rowType,
                     RowPacker pack);
    Bytes ReadSheetData(const std::string& excelName, const std::string& sheetName);
    void Report(const std::exception& error) const;

    ExcelLoader _excelLoader;
    TypeLoader _typeLoader;
    ExcelTablesConfig _configs;
    std::map<std::string, Any> _readTableDatas;
    std::map<std::string, Bytes> _tableDataCache;
};

}  // namespace velmor
