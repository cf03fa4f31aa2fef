/*
 * Decodes the bytes of one sheet, by a schema and by the types that a resolver finds for type
 * names. A horizontal sheet gives a list of untyped rows, a vertical one a shared map. The reader
 * owns the bytes and moves through them with one ByteReader, so what a read yields depends on the
 * reads before it.
 */
#pragma once

#include <optional>

#include "shared/core/Callback.h"
#include "shared/io/ByteReader.h"
#include "shared/tables/ExcelTablesConfig.h"
#include "shared/tables/TypeRegistry.h"

namespace velmor {

/// Decodes the data of one sheet. What cannot be read is reported and gives none, from the value up to the table.
class SheetReader {
public:
    SheetReader(Bytes data, const ExcelTablesConfig& schema, Callback<const RuntimeType*(const std::string&)> resolve,
                Callback<void(const std::exception&)> report)
        : _reader(std::move(data)), _schema(schema), _resolve(std::move(resolve)), _report(std::move(report)) {}

    std::optional<AnyList> ReadHoriTable(const std::string& sheetName, const TableLayout& layout,
                                         const RuntimeType* rowType);
    std::shared_ptr<const AnyMap> ReadVertTable();

private:
    Any ReadRowData(const std::string& typeName, const RuntimeType* rowType, int depth);
    bool ReadField(Any& record, const RuntimeType& rowType, const TableField& field, int column, int depth);
    Any ReadFieldData(const TableField& field, int count, int depth);
    Any ReadBaseFieldData(const TableField& field, int count);
    Any ReadBaseValue(std::string_view type, const RuntimeType* enumType);
    // The callback takes an exception, so a plain message is wrapped in one.
    void Report(const std::string& message) const { _report(std::runtime_error(message)); }

    ByteReader _reader;
    // Held by reference: the schema must outlive the reader.
    const ExcelTablesConfig& _schema;
    Callback<const RuntimeType*(const std::string&)> _resolve;
    Callback<void(const std::exception&)> _report;
    int _row = 1;
};

}  // namespace velmor
