/*
 * Turns the schema XML into shared layouts and finds them by sheet, type or workbook name.
 * ReadConfig registers the tables, then lets groups and workbooks point further names at the same
 * layouts, so one table can serve many sheets. Names add up over several ReadConfig calls.
 */
#include "shared/tables/ExcelTablesConfig.h"

#include <pugixml.hpp>

#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

// The pointer is borrowed from the maps. It outlives a group that gives the sheet another layout,
// because _byTypeName still holds the old one.
const TableLayout* Find(const auto& layouts, const std::string& name) {
    const auto found = layouts.find(name);
    return found == layouts.end() ? nullptr : found->second.get();
}

TableField ReadField(pugi::xml_node node) {
    if (!node.attribute("name") || !node.attribute("type")) return {};
    // Only the presence of "count" matters, not its text: count="" and count="5" both make an
    // array, whose real length comes from the sheet's data.
    return {node.attribute("name").value(), node.attribute("type").value(), node.attribute("enumName").value(),
            !node.attribute("count").empty()};
}

}  // namespace

struct ExcelTablesConfig::Parser {
    ExcelTablesConfig& config;
    const std::string& path;

    void AddTable(pugi::xml_node node) {
        const std::string name = Required(node, "name", " has table no name attribute!");
        // Sheet names count as taken too, so a table cannot reuse a name that a group of an
        // earlier ReadConfig gave to a sheet.
        if (config._bySheetName.contains(name) || config._byTypeName.contains(name)) Fail(" alery has table " + name);
        auto layout = std::make_shared<TableLayout>();
        layout->name = name;
        layout->isVertical = StringHelper::Trim(node.attribute("direction").value()) == "vert";
        for (const pugi::xml_node child : node) layout->fields.push_back(ReadField(child));
        config._bySheetName[name] = config._byTypeName[name] = layout;
    }

    void AddGroup(pugi::xml_node node) {
        const std::string name = Required(node, "name", " has TableGroup no name attribute!");
        if (!config._byTypeName.contains(name)) Fail("  don't find TableGroup " + name + "!");
        for (const pugi::xml_node child : node) {
            const std::string sheet(StringHelper::Trim(pugi::xpath_query("string()").evaluate_string(child)));
            // A plain assignment: when two groups list a sheet, the later one wins, and a group
            // can also replace the entry a table made for its own name.
            if (!sheet.empty()) config._bySheetName[sheet] = config._byTypeName[name];
        }
    }

    void AddWorkbook(pugi::xml_node node) {
        const std::string name = Required(node, "name", " has excelNode no name attribute!");
        const std::string table = Required(node, "table", " has excelNode no table attribute!");
        if (config._byExcelName.contains(name)) Fail("  alery has excel " + name + "!");
        if (!config._byTypeName.contains(table)) Fail("  don't find table: " + table + "!");
        config._byExcelName[name] = config._byTypeName[table];
    }

    std::string Required(pugi::xml_node node, const char* attribute, const char* complaint) const {
        if (!node.attribute(attribute)) Fail(complaint);
        return node.attribute(attribute).value();
    }

    [[noreturn]] void Fail(const std::string& message) const { throw std::runtime_error(path + message); }
};

void ExcelTablesConfig::ReadConfig(const std::string& xmlConfig, const std::string& configFilePath) {
    Parser parser{*this, configFilePath};
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(xmlConfig.data(), xmlConfig.size(), pugi::parse_default | pugi::parse_comments);
    if (!parsed) parser.Fail(fmt::format(" {} at offset {}", parsed.description(), parsed.offset));

    const auto everyElement = [&](const char* query) {
        pugi::xpath_node_set elements = document.select_nodes(query);
        // Puts the nodes in document order, on which depend the first error reported and the group
        // that wins a sheet.
        elements.sort();
        return elements;
    };
    // Tables come first because the other two fail on an unregistered table; this way the XML may
    // mention a table before it declares it.
    for (const auto& each : everyElement("//table")) parser.AddTable(each.node());
    for (const auto& each : everyElement("//tableGroup")) parser.AddGroup(each.node());
    for (const auto& each : everyElement("//excel")) parser.AddWorkbook(each.node());
}

const TableLayout* ExcelTablesConfig::SheetNameToTable(const std::string& excelName,
                                                       const std::string& sheetName) const {
    const TableLayout* own = Find(_bySheetName, sheetName);
    return own ? own : Find(_byExcelName, excelName);
}

const TableLayout* ExcelTablesConfig::TypeNameToTable(const std::string& typeName) const {
    return Find(_byTypeName, typeName);
}

}  // namespace velmor
