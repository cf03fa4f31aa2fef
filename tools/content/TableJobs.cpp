/*
 * Compiles each table against the schema while planning, so the jobs only write finished bytes.
 * The schema must be read before the first table, and the row counts are in `everywhere` once
 * planning returns.
 */
#include "content/TableJobs.h"

#include "platform/assets/AssetSource.h"
#include "shared/tables/TableCompiler.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

constexpr const char* SchemaFile = "Config.xml";

// Only the stem counts: "Config.xml" becomes "GameData/ExcleTable/Config.bytes". Two tables with
// one stem in different folders would claim the same output.
std::string OutputOf(const std::filesystem::path& file) {
    return fmt::format("GameData/ExcleTable/{}.bytes", file.stem().string());
}

}  // namespace

std::vector<ContentJob> PlanTables(const std::filesystem::path& folder, Variables& everywhere) {
    const FolderSource source({folder});
    const auto read = [&](const std::string& file) {
        return StringHelper::Utf8ToString(source.Read(file).value_or(Bytes()));
    };

    ExcelTablesConfig schema;
    schema.ReadConfig(read(SchemaFile), folder / SchemaFile);
    std::vector<ContentJob> jobs{FileJob(OutputOf(SchemaFile), read(SchemaFile))};
    for (const std::string& file : source.List("")) {
        if (!file.ends_with(".table")) continue;
        int rows = 0;
        const Bytes workbook = CompileTable(schema, folder / file, read(file), &rows);
        everywhere["rows." + std::filesystem::path(file).stem().string()] = std::to_string(rows);
        jobs.push_back(FileJob(OutputOf(file), {workbook.begin(), workbook.end()}));
    }
    return jobs;
}

}  // namespace velmor
