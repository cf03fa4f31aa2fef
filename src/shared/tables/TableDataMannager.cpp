/*
 * Loads, decodes and caches configuration tables in two stages. ReadSheetData keeps the raw bytes
 * of each sheet in a loaded workbook, and GetTableData keeps the decoded tables, both under a key
 * made of workbook and sheet name. InitConfig has to come first, since it supplies the schema and
 * the loader. Failures reported by the reader go to OnException.
 */
#include "shared/tables/TableDataMannager.h"

#include "shared/objects/FunHelper.h"
#include "shared/tables/SheetReader.h"

namespace velmor {

void TableDataMannager::InitConfig(const std::string& config, ExcelLoader excelLoader,
                                   const std::string& configFilePath) {
    // Starts from an empty schema, so nothing of an earlier one remains.
    _configs = {};
    _configs.ReadConfig(config, configFilePath);
    _excelLoader = std::move(excelLoader);
}

void TableDataMannager::InitConfig(const std::string& config, ExcelLoader excelLoader, TypeLoader typeLoader,
                                   const std::string& configFilePath) {
    InitConfig(config, std::move(excelLoader), configFilePath);
    _typeLoader = std::move(typeLoader);
}

std::shared_ptr<const AnyMap> TableDataMannager::GetVertTableData(const std::string& excelName,
                                                                  const std::string& sheetName) {
    using Table = std::shared_ptr<const AnyMap>;
    const Any table = GetTableData(excelName, sheetName, nullptr, nullptr);
    // A table cached under this key may be a list of rows; the type check turns that into null.
    return table.Is<Table>() ? table.As<Table>() : nullptr;
}

Any TableDataMannager::GetTableData(const std::string& excelName, const std::string& sheetName,
                                    const RuntimeType* rowType, RowPacker pack) {
    const std::string key = ExcelSheetCacheKey(excelName, sheetName);
    // A hit ignores the row type and the packer: the first successful request decides the type
    // that is stored.
    if (const auto cached = _readTableDatas.find(key); cached != _readTableDatas.end()) return cached->second;

    Bytes data = ReadSheetData(excelName, sheetName);
    // No bytes means no such sheet, or an empty one, which gives an empty result without a report.
    if (data.empty()) return {};
    const TableLayout* layout = _configs.SheetNameToTable(excelName, sheetName);
    if (!layout) {
        Report(std::runtime_error("cant load " + sheetName + " xml config !!!!!!!"));
        return {};
    }

    // The fallback throws for an unknown name instead of giving null.
    const TypeLoader resolve =
        _typeLoader ? _typeLoader : [](const std::string& name) { return &TypeRegistry::Get(name); };
    SheetReader sheet(std::move(data), _configs, resolve, [this](const std::exception& error) { Report(error); });
    Any table;
    if (layout->isVertical) {
        table = sheet.ReadVertTable();
    } else if (const auto rows = sheet.ReadHoriTable(sheetName, *layout, rowType)) {
        table = pack(*rows);
    }
    // Only a decoded table is kept, so one that failed is decoded, and reported, again on the next
    // request.
    if (table.HasValue()) _readTableDatas[key] = table;
    return table;
}

Bytes TableDataMannager::ReadSheetData(const std::string& excelName, const std::string& sheetName) {
    const std::string key = ExcelSheetCacheKey(excelName, sheetName);
    if (!_tableDataCache.contains(key)) {
        ByteReader workbook(FunHelper::SafeInvoke(_excelLoader, excelName, OnException));
        // An empty workbook counts as having no sheets, because reading the count would run past
        // its end.
        for (int sheets = workbook.AtEnd() ? 0 : workbook.ReadByte(); sheets > 0; --sheets) {
            const std::string name = workbook.ReadWholeString();
            // Every sheet is kept, not just the one asked for, so its neighbours need no second
            // load.
            _tableDataCache.insert_or_assign(ExcelSheetCacheKey(excelName, name), workbook.ReadWholeBytes());
        }
    }
    // The caller gets a copy, which it can move into a reader while the cache keeps its own.
    return _tableDataCache.contains(key) ? _tableDataCache[key] : Bytes();
}

void TableDataMannager::Report(const std::exception& error) const {
    FunHelper::SafeInvoke(OnException, error);
}

}  // namespace velmor
