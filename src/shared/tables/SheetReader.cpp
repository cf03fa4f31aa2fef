/*
 * Decodes a sheet's bytes with the layout as guide, since horizontal rows carry no field names or
 * types. ReadHoriTable reads rows until the bytes end; each goes field by field through
 * ReadRowData and ReadField, which lead back to ReadRowData for nested records. Vertical tables
 * carry a key and a type byte with each value instead. A none value means failure and travels up
 * until the whole table is given up. The methods share the reader's position, so the order of
 * reads is part of the format.
 */
#include "shared/tables/SheetReader.h"

#include "shared/core/Errors.h"
#include "shared/tables/ExcelTools.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

/// Ends a table that the schema nests in itself.
constexpr int MaxDepth = 32;

/// The field's one value, or its list of `count` values; none as soon as one of them is.
Any ReadValues(const TableField& field, int count, auto readOne) {
    if (!field.isArray) return readOne();
    // For base types this is caught and reported in ReadBaseFieldData; for nested records it
    // leaves ReadHoriTable as an exception. A count of 0 passes and gives an empty list.
    if (count < 0) Throw<std::out_of_range>(fmt::format("the count of {} is negative: {}", field.name, count));
    AnyList values;
    while (SizeOf(values) < count) {
        if (!values.emplace_back(readOne()).HasValue()) return {};
    }
    return values;
}

}  // namespace

std::optional<AnyList> SheetReader::ReadHoriTable(const std::string& sheetName, const TableLayout& layout,
                                                  const RuntimeType* rowType) {
    const std::string typeName(StringHelper::Trim(layout.name));
    // Without any bytes the result is this empty list, not nullopt. One bad row discards the rows
    // read before it.
    AnyList rows;
    for (; !_reader.AtEnd(); ++_row) {
        const int start = _reader.ReadPos();
        // A row that takes no bytes would repeat for ever.
        if (!rows.emplace_back(ReadRowData(typeName, rowType, 0)).HasValue() || _reader.ReadPos() == start) {
            Report("Read table:" + sheetName + " data error");
            return std::nullopt;
        }
    }
    return rows;
}

std::shared_ptr<const AnyMap> SheetReader::ReadVertTable() {
    auto table = std::make_shared<AnyMap>();
    try {
        while (!_reader.AtEnd()) {
            const std::string key = _reader.ReadWholeString();
            // The type byte follows the key: 4 means "int", so an int is read next. An unknown
            // byte gives "", and "enum" has no enumName here, so both end as none.
            const Any value =
                ReadBaseFieldData({.type = std::string(ExcelTools::TypeKeyToType(_reader.ReadByte()))}, 1);
            // A repeated key fails the whole table as well, as emplace does not overwrite.
            if (!value.HasValue() || !table->emplace(key, value).second) return nullptr;
        }
    } catch (const std::exception&) {
        return nullptr;
    }
    return table;
}

Any SheetReader::ReadRowData(const std::string& typeName, const RuntimeType* rowType, int depth) {
    // The outermost row has depth 0, so depth 32 is still read and 33 gives none.
    if (!rowType || depth > MaxDepth) return {};
    const TableLayout* layout = _schema.TypeNameToTable(typeName);
    if (!layout) {
        Report("cant load " + typeName + " xml config !!!!!!!");
        return {};
    }
    Any record = rowType->empty;
    int column = 0;
    // The layout's order cuts the bytes into fields, so it must match the order in which they were
    // written.
    for (const TableField& field : layout->fields) {
        if (!ReadField(record, *rowType, field, ++column, depth)) return {};
    }
    return record;
}

bool SheetReader::ReadField(Any& record, const RuntimeType& rowType, const TableField& field, int column, int depth) {
    if (field.name.empty() && field.type.empty()) {
        Throw<std::runtime_error>(fmt::format("child {} of the table {} lacks a name or a type", column, rowType.name));
    }
    const RuntimeType::Field* target = rowType.FindField(field.name);
    if (!target) {
        Report(fmt::format("dont find field! field:{}  class:{}  configType:{}", field.name, rowType.name, field.type));
        return false;
    }

    // An array starts with its length as a short: 3 and then three ints for an "int" array. A
    // single value has no such prefix.
    const int count = field.isArray ? _reader.ReadShort() : 1;
    const Any value = ReadFieldData(field, count, depth);
    if (!value.HasValue()) {
        Report(fmt::format("read field date error!  field:{}  class:{}  configType:{} row:{}  isArray:{}  count:{}",
                           field.name, rowType.name, field.type, _row, field.isArray ? "True" : "False", count));
        return false;
    }

    try {
        target->set(record, value);
        return true;
    } catch (const InvalidCastError& error) {
        Report(fmt::format(
            "read field date type error  [field:{}] with [class:{}] at [row:{}] [column:{}] [value:{}] "
            "[valueType:{}] [fieldType:{}] \r\n {}",
            field.name, rowType.name, _row, column, value.ToString(), value.FullTypeName(), field.type, error.what()));
        return false;
    }
}

Any SheetReader::ReadFieldData(const TableField& field, int count, int depth) {
    if (StringHelper::IsBaseType(field.type)) return ReadBaseFieldData(field, count);
    const RuntimeType* nested = _resolve(field.type);
    if (!nested) return {};
    // A single nested record may take no bytes; if the whole row takes none, ReadHoriTable stops.
    return ReadValues(field, count, [&] {
        const int start = _reader.ReadPos();
        Any row = ReadRowData(field.type, nested, depth + 1);
        // Rows that take no bytes would turn the few bytes of a count into any number of rows.
        return field.isArray && _reader.ReadPos() == start ? Any() : row;
    });
}

Any SheetReader::ReadBaseFieldData(const TableField& field, int count) {
    // ReadVertTable comes here without the check in ReadFieldData, so "" has to be turned away
    // here.
    if (ExcelTools::TypeToTypeKey(field.type) == 0) return {};
    try {
        const bool isEnum = field.type == "enum";
        const RuntimeType* enumType = isEnum && !field.enumName.empty() ? _resolve(field.enumName) : nullptr;
        if (isEnum && !enumType) return {};
        return ReadValues(field, count, [&] { return ReadBaseValue(field.type, enumType); });
    } catch (const std::exception& error) {
        _report(error);
        return {};
    }
}

Any SheetReader::ReadBaseValue(std::string_view type, const RuntimeType* enumType) {
    // Only the byte 1 is true; 2 reads as false.
    if (type == "bool") return _reader.ReadByte() == 1;
    if (type == "int") return _reader.ReadInt();
    if (type == "long") return _reader.ReadLong();
    if (type == "float") return _reader.ReadFloat();
    if (type == "double") return _reader.ReadDouble();
    // What is left is "string" or "enum", both stored as text: an enum value is written as its
    // member's name, such as "Coin", not as its number.
    const std::string text = _reader.ReadWholeString();
    return enumType ? enumType->ParseMember(text) : text;
}

}  // namespace velmor
