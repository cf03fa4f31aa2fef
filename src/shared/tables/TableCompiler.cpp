/*
 * Compiles the text of a table into the binary workbook that TableDataMannager reads. CompileTable
 * finds the layout by the file's stem and hands the text to a SheetCompiler, which takes the first
 * line with content as the header and writes each later one to a shared ByteWriter. Cells are
 * written in schema order and without column names, so a reader needs the same schema. The column
 * in work is remembered as state, and errors thrown at any depth get their file, row and column in
 * one place.
 */
#include "shared/tables/TableCompiler.h"

#include <set>

#include "shared/collections/Convert.h"
#include "shared/core/Errors.h"
#include "shared/io/ByteWriter.h"
#include "shared/json/JsonText.h"
#include "shared/tables/ExcelTools.h"
#include "shared/tables/TypeRegistry.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

using Cells = std::vector<std::string>;

// A vertical table has these columns whatever its layout says, in any order.
const Cells VerticalColumns{"key", "type", "value"};

[[noreturn]] void Fail(const std::string& message) {
    Throw<std::runtime_error>(message);
}

// Splits at each bar that is not escaped. The text a\|b|c gives the two cells a|b and c, and an
// empty line would still give one empty cell.
Cells SplitCells(std::string_view line) {
    Cells cells(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The blank stands in after the last character, so a backslash at the end of the line is
        // kept as it is.
        const char next = i + 1 < line.size() ? line[i + 1] : ' ';
        if (line[i] == '|') {
            cells.emplace_back();
        } else if (line[i] == '\\' && (next == 'n' || next == '|' || next == '\\')) {
            cells.back() += next == 'n' ? '\n' : next;
            // The escaped character is used up here; otherwise an escaped bar would also split the
            // cell.
            ++i;
        } else {
            cells.back() += line[i];
        }
    }
    // Trimming comes after unescaping, so it sees the cell's final text.
    for (std::string& cell : cells) cell = std::string(StringHelper::Trim(cell));
    return cells;
}

template <class Number>
Number ParseNumber(const std::string& text, const std::string& type) {
    if (const auto number = StringHelper::TryParse<Number>(text)) return *number;
    Fail(fmt::format("'{}' is no {}", text, type));
}

class SheetCompiler {
public:
    SheetCompiler(const ExcelTablesConfig& schema, const TableLayout& layout) : _schema(schema), _layout(layout) {}

    int rows = 0;

    Bytes Compile(const std::string& file, std::string_view text) {
        int row = 0;
        for (const std::string& line : StringHelper::Split(text, '\n')) {
            // Counted before blank lines and # lines are skipped, so that the row in an error is
            // the line number in the text, starting at 1.
            ++row;
            if (const auto trimmed = StringHelper::Trim(line); trimmed.empty() || trimmed[0] == '#') continue;
            try {
                // An empty header means that none has been read yet; ReadHeader sets it only once
                // all its checks have passed.
                if (_header.empty()) {
                    ReadHeader(SplitCells(line));
                } else {
                    WriteRow(SplitCells(line));
                    ++rows;
                }
            } catch (const std::exception& error) {
                // The helpers below throw bare messages and rely on this line to say where.
                // _column is whatever ReadHeader, WriteRow or Select set last.
                Fail(fmt::format("{}: row {}, column {}: {}", file, row, _column, error.what()));
            }
        }
        // Also reached when the text has a header and nothing else.
        if (_sheet.DataLength() == 0) Fail(file + ": the table has no rows");
        return _sheet.ToBytes();
    }

private:
    void ReadHeader(const Cells& header) {
        // Starts as the set of expected names and shrinks with each column found, so what is left
        // at the end is missing.
        std::set<std::string> missing;
        if (_layout.isVertical) missing.insert(VerticalColumns.begin(), VerticalColumns.end());
        for (const TableField& field : _layout.fields) {
            if (!_layout.isVertical) missing.insert(field.name);
        }
        for (const std::string& name : header) {
            _column = name;
            // The first occurrence removes the name, so a second one fails just like an unknown
            // one.
            if (missing.erase(name) == 0) Fail("the column is repeated, or not in the schema");
        }
        if (!missing.empty()) {
            _column = *missing.begin();
            Fail("the column is missing");
        }
        _header = header;
    }

    void WriteRow(const Cells& cells) {
        if (cells.size() != _header.size()) {
            // Names the first column without a cell, or the last column when there are too many.
            // Under 4 columns, 2 cells give index 2 and 6 cells give index 3.
            _column = _header[std::min(cells.size(), _header.size() - 1)];
            Fail(fmt::format("the row has {} cells instead of {}", cells.size(), _header.size()));
        }
        if (_layout.isVertical) return WriteEntry(cells);
        // Goes by the schema and not by the header, so columns may stand in any order in the text.
        for (const TableField& field : _layout.fields) {
            const std::string& cell = Select(cells, field.name);
            // Lists and nested types are written as JSON in their cell. A single base value is
            // taken as it stands and needs no quotes.
            WriteField(field,
                       field.isArray || !StringHelper::IsBaseType(field.type) ? JsonText::Parse(cell) : Any(cell));
        }
    }

    void WriteEntry(const Cells& cells) {
        const std::string& key = Select(cells, "key");
        // The insertion fails for a key that an earlier row has used.
        if (key.empty() || !_keys.insert(key).second) Fail(fmt::format("the key '{}' is empty or repeated", key));
        const std::string& type = Select(cells, "type");
        const int typeKey = ExcelTools::TypeToTypeKey(type);
        // An enum is refused because a setting has no place to name which enumeration it means. A
        // type key of 0 is refused as well.
        if (typeKey == 0 || type == "enum") Fail(fmt::format("'{}' is no type for a setting", type));
        // Every entry describes itself: key, type byte, then the value in that type's form.
        _sheet.WriteString(key);
        _sheet.WriteByte(static_cast<std::uint8_t>(typeKey));
        WritePlainValue({.type = type}, Select(cells, "value"));
    }

    /// The cell of a column, which errors name from now on.
    const std::string& Select(const Cells& cells, const std::string& column) {
        _column = column;
        // The index is in range because ReadHeader has checked the names and WriteRow the number
        // of cells.
        return cells[std::ranges::find(_header, column) - _header.begin()];
    }

    void WriteField(const TableField& field, const Any& value) {
        if (!field.isArray) return WriteValue(field, value);
        const auto* items = value.Peek<AnyList>();
        // The length goes out as a signed 16-bit number, so 32767 items are the most a list can
        // have.
        if (!items || items->size() > INT16_MAX) Fail(fmt::format("{} must be a list in [ ]", field.name));
        _sheet.WriteShort(static_cast<std::int16_t>(items->size()));
        for (const Any& item : *items) WriteValue(field, item);
    }

    // Writes a base value directly and a nested type field by field, calling WriteField again for
    // each, so lists and types can nest within each other.
    void WriteValue(const TableField& field, const Any& value) {
        const auto* members = value.Peek<AnyMap>();
        if (StringHelper::IsBaseType(field.type)) {
            if (members || value.Is<AnyList>()) Fail(fmt::format("{} must be a plain {}", field.name, field.type));
            return WritePlainValue(field, value.ToString());
        }
        const TableLayout* nested = _schema.TypeNameToTable(field.type);
        if (!nested) Fail(fmt::format("the schema has no type '{}'", field.type));
        // Together with the lookup of each field below, this limit also catches unknown names. For
        // a type of 2 fields, 3 members fail here, and 2 members with one misspelt fail as lacking
        // a field.
        if (!members || members->size() > nested->fields.size())
            Fail(fmt::format("expected the fields of {}", field.type));
        for (const TableField& inner : nested->fields) {
            if (!members->contains(inner.name)) Fail(fmt::format("a {} lacks its {}", field.type, inner.name));
            WriteField(inner, members->at(inner.name));
        }
    }

    void WritePlainValue(const TableField& field, const std::string& text) {
        const std::string& type = field.type;
        if (type == "string") return _sheet.WriteString(text);
        if (type == "bool") return _sheet.WriteByte(Convert::ToBool(text));
        if (type == "int") return _sheet.WriteInt(ParseNumber<int>(text, type));
        if (type == "long") return _sheet.WriteLong(ParseNumber<std::int64_t>(text, type));
        if (type == "float") return _sheet.WriteFloat(ParseNumber<float>(text, type));
        if (type == "double") return _sheet.WriteDouble(ParseNumber<double>(text, type));
        // ParseMember throws for a name the enumeration does not have. The text written comes from
        // the member found, not from the cell.
        if (type == "enum") return _sheet.WriteString(TypeRegistry::Get(field.enumName).ParseMember(text).ToString());
        Fail(fmt::format("a table cannot hold a {}", type));
    }

    const ExcelTablesConfig& _schema;
    const TableLayout& _layout;
    Cells _header;
    std::string _column;
    std::set<std::string> _keys;
    ByteWriter _sheet;
};

}  // namespace

// File, sheet and workbook share one name, the file name without its extension, and the schema is
// searched under it.
Bytes CompileTable(const ExcelTablesConfig& schema, const std::filesystem::path& file, std::string_view text,
                   int* rows) {
    const std::string name = file.stem();
    const TableLayout* layout = schema.SheetNameToTable(name, name);
    if (!layout) Fail(fmt::format("{}: the schema has no table {}", file.string(), name));

    ByteWriter workbook;
    // The number of sheets, which ReadSheetData takes as its loop count before it reads a name and
    // a block of bytes for each.
    workbook.WriteByte(1);
    workbook.WriteString(name);
    SheetCompiler sheet(schema, *layout);
    workbook.WriteBytes(sheet.Compile(file, text));
    // Set only after success; when compiling throws, the caller's number stays untouched.
    if (rows) *rows = sheet.rows;
    return workbook.ToBytes();
}

}  // namespace velmor
