/*
 * Compiles small text tables against one XML schema and reads the resulting workbook bytes back as
 * typed rows or as key and value settings. Compile makes a whole workbook, SheetOf takes the
 * single sheet out of one, and Workbook packs sheets together again, so a test can damage a sheet
 * while its stated length stays right. Tables serves such bytes to the reader and records loads
 * and reported errors. The later tests cover damaged data, schema mistakes and bad source cells.
 */
#include <gmock/gmock.h>

#include "shared/io/ByteReader.h"
#include "shared/io/ByteWriter.h"
#include "shared/tables/BoxConfig.h"
#include "shared/tables/ExcelReaderExtention.h"
#include "shared/tables/ItemType.h"
#include "shared/tables/TableCompiler.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {

struct TestPrize {
    ItemType Kind{};
    std::string Text;
    std::vector<ProToolItem> Extras;
    bool Rare = false;
    int Count = 0;
};
DESCRIBE_RECORD(TestPrize, (), Kind, Text, Extras, Rare, Count)

namespace {

using namespace testing;

// The sheet name and the direction are padded with blanks on purpose: the tests look up "More" and
// read Settings as a vertical table, so both have to be trimmed.
const std::string Schema = R"(<tables>
  <excel name="Book" table="TestPrize"/>
  <tableGroup name="Settings"><sheet> More </sheet></tableGroup>
  <table name="TestPrize">
    <f name="Kind" type="enum" enumName="Bingo.Core.ItemType"/> <f name="Text" type="string"/>
    <f name="Extras" type="ExcelReadCode.ProToolItem" count=""/> <f name="Rare" type="bool"/> <f name="Count" type="int"/>
  </table>
  <table name="ExcelReadCode.ProToolItem"><f name="Type" type="string"/><f name="Count" type="float"/></table>
  <table name="Settings" direction=" vert "/>
</tables>)";

// The columns stand in another order than the schema's fields, so cells have to be matched by
// header name and not by position.
const std::string PrizeHeader = "Count | Kind | Text | Extras | Rare\n";
// The comment line and the blank line give no rows. In the first row the escaped bar stays inside
// the cell and the escaped n becomes a line break, so Text is "a|b", a line break and "c".
const std::string Prizes = "# a comment\n" + PrizeHeader + R"(5 | coin | a\|b\nc | [{"Type": "x", "Count": 1.5}] | true

-1 | Xp | | [] | false)";
// 5000000000 is too large for a 32-bit int, which lets the tests tell a long from an int.
const std::string Settings = "key | type | value\nBig | long | 5000000000\nBets | string | [1, 2]";

Bytes Compile(const std::string& name, const std::string& text) {
    ExcelTablesConfig schema;
    schema.ReadConfig(Schema, "");
    return CompileTable(schema, name + ".table", text);
}

Bytes SheetOf(const std::string& name, const std::string& text) {
    ByteReader workbook(Compile(name, text));
    // The reads follow the workbook layout: the sheet count, then the name and the bytes of the
    // sheet. The first two are read only to move past them.
    workbook.ReadByte();
    workbook.ReadString();
    return workbook.ReadBytes();
}

Bytes Workbook(const OrderedMap<std::string, Bytes>& sheets) {
    ByteWriter writer;
    // The count is one byte, so a workbook made here can hold at most 255 sheets.
    writer.WriteByte(static_cast<std::uint8_t>(sheets.size()));
    for (const auto& [name, data] : sheets) {
        writer.WriteString(name);
        writer.WriteBytes(data);
    }
    return writer.ToBytes();
}

/// A reader with nothing cached, for which every workbook is the given one.
struct Tables : TableDataMannager {
    explicit Tables(Bytes workbook, const std::string& schema = Schema) {
        // Both callbacks capture this object's address, so it must not be copied or moved once
        // built. The comma expression counts the load and then returns the workbook.
        InitConfig(schema, [this, workbook](const std::string&) { return ++loads, workbook; });
        OnException = [this](const std::exception& error) { reports.push_back(error.what()); };
    }

    int loads = 0;
    std::vector<std::string> reports;
};

TEST(Tables, CompiledRowsReadBackAndAreCached) {
    Tables tables(Compile("TestPrize", Prizes));
    const auto rows = tables.GetTableRowDatas<TestPrize>();
    // Kind is printed as its number, and "coin" in lower case was accepted as Coin. Probability
    // has no field in the schema and keeps its default of 0.
    EXPECT_EQ(
        JsonHelper::ToJson(rows),
        R"([{"Kind":1,"Text":"a|b\nc","Extras":[{"Type":"x","Count":1.5,"Probability":0.0}],"Rare":true,"Count":5},)"
        R"({"Kind":8,"Text":"","Extras":[],"Rare":false,"Count":-1}])");
    EXPECT_EQ(tables.GetTableRowDatas<TestPrize>(), rows);
    EXPECT_THAT(*tables.GetTableRowDatas<TestPrize>([](const TestPrize& row) { return !row.Rare; }),
                ElementsAre(rows->at(1)));
    // Asking for the rows as another record type, or for a table of rows as settings, gives
    // nothing instead of throwing. The single load counted below covers all these calls.
    EXPECT_FALSE(tables.GetTableRowDatas<BoxConfig>("TestPrize", "TestPrize", [](const BoxConfig&) { return true; }));
    EXPECT_FALSE(tables.GetVertTableData("TestPrize", "TestPrize"));
    EXPECT_EQ(tables.loads, 1);
}

TEST(Tables, ASheetsOwnLayoutGoesBeforeItsWorkbooks) {
    // "Any" has no layout of its own and falls back to TestPrize, the layout of Book. "More" is
    // listed in the Settings group, and that wins over the workbook's layout.
    Tables tables(Workbook({{"Any", SheetOf("TestPrize", Prizes)}, {"More", SheetOf("Settings", Settings)}}));
    EXPECT_TRUE(tables.GetTableRowDatas<TestPrize>("Book", "Any", [](const TestPrize&) { return true; }));
    const auto settings = tables.GetVertTableData("Book", "More");
    EXPECT_EQ(tables.loads, 1);
    EXPECT_FALSE(tables.GetVertTableData("Undeclared", "Any"));

    EXPECT_EQ(ExcelReaderExtention::GetSample<std::int64_t>(settings, "Big", 0), 5'000'000'000);
    // The default 0 makes the requested type int, while Big is stored as a long. GetSample throws
    // on that mismatch, where GetMultiple below returns its fallback of 7.
    EXPECT_THROW(ExcelReaderExtention::GetSample(settings, "Big", 0), InvalidCastError);
    EXPECT_EQ(ExcelReaderExtention::GetMultiple<std::vector<int>>(settings, "Bets"), (std::vector{1, 2}));
    EXPECT_EQ(ExcelReaderExtention::GetMultiple(settings, "Big", 7), 7);
}

TEST(Tables, ACutOffWorkbookThrowsAndAGarbledOneIsSurvived) {
    const Bytes whole = Compile("TestPrize", Prizes);
    // Starts at 1, so the cut copy is never empty and the sheet count in byte 0 is never garbled.
    for (std::size_t at = 1; at < whole.size(); ++at) {
        EXPECT_THROW(Tables({whole.begin(), whole.begin() + at}).GetTableRowDatas<TestPrize>(), EndOfDataError) << at;
        Bytes garbled = whole;
        // Flips all eight bits of one byte. The reader may then give no table, give both rows or
        // throw one of the two listed exceptions; another row count or another exception fails the
        // test.
        garbled[at] ^= 0xFF;
        try {
            const auto rows = Tables(garbled).GetTableRowDatas<TestPrize>();
            EXPECT_TRUE(!rows || rows->size() == 2) << at;
        } catch (const EndOfDataError&) {
        } catch (const std::out_of_range&) {
        }
    }
}

TEST(Tables, AnUnreadableRowLosesTheTableAndIsReported) {
    Bytes sheet = SheetOf("TestPrize", Prizes);
    // The last byte belongs to Count in row 2. Workbook writes the shortened length, so the
    // workbook itself reads well and the loss is met only inside the row, where it is reported
    // instead of thrown.
    sheet.pop_back();
    Tables cut(Workbook({{"TestPrize", sheet}}));
    EXPECT_FALSE(cut.GetTableRowDatas<TestPrize>());
    EXPECT_THAT(
        cut.reports,
        ElementsAre(
            _, "read field date error!  field:Count  class:TestPrize  configType:int row:2  isArray:False  count:1",
            "Read table:TestPrize data error"));

    // The bytes are compiled with the full schema and read with a different one. Kind is written
    // first and by name, so a reader that expects Count as a string meets "Coin" in row 1, column
    // 1.
    const Bytes workbook = Compile("TestPrize", Prizes);
    const auto schemaOf = [](const std::string& fields) { return "<table name='TestPrize'>" + fields + "</table>"; };
    const std::pair<const char*, const char*> cases[] = {
        {"", "data error"},
        {"<f name='Colour' type='int'/>", "dont find field! field:Colour"},
        {"<f name='Count' type='string'/>", "[row:1] [column:1] [value:Coin]"},
        {"<f name='Kind' type='enum' enumName='Bingo.Classic.QuestType'/>", "no member 'Coin'"}};
    for (const auto& [fields, report] : cases) {
        Tables tables(workbook, schemaOf(fields));
        EXPECT_FALSE(tables.GetTableRowDatas<TestPrize>());
        EXPECT_THAT(tables.reports, Contains(HasSubstr(report)));
    }
    // A table element holding only a comment throws, while the one with no content at all is just
    // reported.
    EXPECT_THROW(Tables(workbook, schemaOf("<!-- -->")).GetTableRowDatas<TestPrize>(), std::runtime_error);

    // One row with a Level of 1 and a Rewards count of 32767. The item layout declares no fields,
    // so no item bytes follow the count, and the table is given up with Rewards named in the
    // report.
    ByteWriter countOnly;
    countOnly.WriteInt(1);
    countOnly.WriteShort(32767);
    Tables emptyRows(Workbook({{"BoxConfig", countOnly.ToBytes()}}),
                     "<table name='BoxConfig'><f name='Level' type='int'/>"
                     "<f name='Rewards' type='ExcelReadCode.ProToolItem' count=''/></table>"
                     "<table name='ExcelReadCode.ProToolItem'/>");
    EXPECT_FALSE(emptyRows.GetTableRowDatas<BoxConfig>());
    EXPECT_THAT(emptyRows.reports, Contains(HasSubstr("field:Rewards")));
}

TEST(Tables, AnUnreadableSettingLosesTheTable) {
    // Appends raw bytes after two good settings. An entry is a four-byte key length with the low
    // byte first, the key, a type byte and the value.
    const auto withEntry = [](const Bytes& entry) {
        Bytes sheet = SheetOf("Settings", Settings);
        for (const std::uint8_t byte : entry) sheet.push_back(byte);
        return Tables(Workbook({{"Settings", sheet}})).GetVertTableData("Settings", "Settings");
    };
    // The value byte 2 is accepted and reads as false. Each later entry costs the whole table,
    // good settings included; the last one repeats the key Big.
    EXPECT_FALSE(withEntry({1, 0, 0, 0, 'k', 1, 2})->at("k").As<bool>());
    EXPECT_FALSE(withEntry({1, 0, 0, 0, 'k', 7}));
    EXPECT_FALSE(withEntry({1, 0, 0, 0, 'k', 9}));
    EXPECT_FALSE(withEntry({1, 0, 0, 0, 'k', 6, 2, 0, 0, 0, 'x'}));
    EXPECT_FALSE(withEntry({3, 0, 0, 0, 'B', 'i', 'g', 1, 1}));
}

TEST(Tables, SchemaMistakesThrow) {
    // Each fragment is placed after a declared table A, which is why a second A is a duplicate and
    // B is unknown. The expected texts start with "at", the second argument of ReadConfig, and
    // must match letter for letter, double blanks included.
    const std::pair<std::string, const char*> cases[] = {
        {"<table/>", "at has table no name attribute!"},
        {"<table name='A'/>", "at alery has table A"},
        {"<tableGroup name='B'/>", "at  don't find TableGroup B!"},
        {"<excel name='E' table='B'/>", "at  don't find table: B!"},
        {"<excel name='E' table='A'/><excel name='E' table='A'/>", "at  alery has excel E!"},
        {"<table", "offset"}};
    for (const auto& each : cases) {
        const auto read = [&] { ExcelTablesConfig().ReadConfig("<r><table name='A'/>" + each.first + "</r>", "at"); };
        EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
    }
}

TEST(TableCompiler, ABadCellNamesFileRowAndColumn) {
    // Rows are counted as lines of the text, with the header as row 1 and blank lines included, so
    // Gold after an empty line is in row 3. A column absent from the header is blamed on row 1,
    // and a table without rows has no place to name.
    const std::array<std::string, 3> cases[] = {
        {"TestPrize", PrizeHeader + "1.5 | Xp | | [] | true", "row 2, column Count"},
        {"TestPrize", PrizeHeader + "\n1 | Gold | | [] | true", "row 3, column Kind"},
        {"TestPrize", PrizeHeader + R"(1 | Xp | | [{"Type": "x"}] | true)", "row 2, column Extras"},
        {"TestPrize", PrizeHeader + "1 | Xp | | []", "row 2, column Rare"},
        {"TestPrize", "Count | Kind | Text | Rare", "row 1, column Extras"},
        {"TestPrize", PrizeHeader, "the table has no rows"},
        {"Settings", Settings + "\nBig | int | 1", "row 4, column key"},
        {"Settings", Settings + "\nKind | enum | Xp", "row 4, column type"}};
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Compile(each[0], each[1]); },
                    ThrowsMessage<std::runtime_error>(StartsWith(each[0] + ".table: " + each[2])));
    }
}

}  // namespace
}  // namespace velmor
