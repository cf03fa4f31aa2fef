#include "app/shell/ShippedTables.h"

#include "app/defines/ProjectDefine.h"
#include "app/services/GameTables.h"
#include "bingo/engine/BingoPCD.h"
#include "bingo/engine/QVPCD.h"
#include "platform/assets/AssetSource.h"
#include "shared/tables/GameLevelConfig.h"
#include "shared/tables/GameRuleConfig.h"
#include "shared/tables/GameTaskConfig.h"
#include "shared/tables/GameVipConfig.h"
#include "shared/tables/PlayerLevelConfig.h"
#include "shared/tables/TableDataMannager.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// A puzzle is a picture in a few pieces, and its progress keeps a byte for each; more is no count but damage.
constexpr int MostPuzzlePieces = 100;

/// Reads the tables through a reader of its own, so that the game's reader starts as new.
class Checker {
public:
    explicit Checker(const fs::path& contentFolder) : _folder(contentFolder / TablesFolder()) {}

    void Run() {
        const std::string& schemaName = ProjectDefine::ExcelTableConfig->assetName;
        const Bytes schemaFile = Read(schemaName);
        const std::string schema(schemaFile.begin(), schemaFile.end());
        ExcelTablesConfig layouts;
        try {
            layouts.ReadConfig(schema, "");
        } catch (const std::exception& error) {
            Fail(schemaName, error.what());
        }
        for (const std::string& table : GameTableNames()) {
            if (!layouts.SheetNameToTable(table, table)) Fail(schemaName, "it lays out no table " + table);
        }

        _reader.OnException = [this](const std::exception& error) {
            if (_report.empty()) _report = error.what();
        };
        _reader.InitConfig(
            schema, [folder = _folder](const std::string& name) { return ReadIn(folder, name).value_or(Bytes()); },
            &GameTables::FindType);
        CheckRooms(Rows<GameLevelConfig>());
        Rows<PlayerLevelConfig>();
        Rows<GameVipConfig>();
        Rows<GameTaskConfig>();
        Rows<GameRuleConfig>();
        CheckBingoConfigs();
    }

private:
    static std::string TablesFolder() { return ProjectDefine::ExcelTableConfig->abName; }

    /// The tables that the game reads, each from the workbook of its name.
    static std::vector<std::string> GameTableNames() {
        return {RuntimeType::Of<GameLevelConfig>().name, RuntimeType::Of<PlayerLevelConfig>().name,
                RuntimeType::Of<GameVipConfig>().name,   RuntimeType::Of<GameTaskConfig>().name,
                RuntimeType::Of<GameRuleConfig>().name,  BingoConfigsName};
    }

    [[noreturn]] void Fail(const std::string& name, const std::string& why) const {
        // One line: a reader's message may hold more.
        throw std::runtime_error(fmt::format("the game's table {} is damaged ({}), so the game must be installed again",
                                             (_folder / (name + ".bytes")).string(),
                                             StringHelper::Replace(StringHelper::Trim(why), "\n", " ")));
    }

    static std::optional<Bytes> ReadIn(const fs::path& folder, const std::string& name) {
        return FolderSource({folder}).Read(name + ".bytes");
    }

    /// A file that is there and holds something.
    Bytes Read(const std::string& name) const {
        const auto bytes = ReadIn(_folder, name);
        if (!bytes) Fail(name, "it is missing");
        if (bytes->empty()) Fail(name, "it is empty");
        return *bytes;
    }

    template <class Row>
    TableRows<Row> Rows() {
        const std::string& name = RuntimeType::Of<Row>().name;
        std::shared_ptr<const TableRows<Row>> rows;
        try {
            rows = _reader.GetTableRowDatas<Row>();
        } catch (const std::exception& error) {
            Fail(name, error.what());
        }
        if (!_report.empty())
            Fail(name, fmt::format("it does not match its layout in {}.bytes: {}",
                                   ProjectDefine::ExcelTableConfig->assetName, _report));
        if (!rows || rows->empty()) {
            Read(name);  // says so when the file itself is missing or empty
            Fail(name, "it holds no rows of " + name);
        }
        return *rows;
    }

    /// The level map finds each room by its number, which is its place on the map.
    void CheckRooms(const TableRows<GameLevelConfig>& rooms) const {
        const std::string& name = RuntimeType::Of<GameLevelConfig>().name;
        for (int place = 1; place <= SizeOf(rooms); ++place) {
            const GameLevelConfig& room = *rooms[place - 1];
            const auto where = fmt::format("room {} of the map", place);
            if (room.Level != place) Fail(name, fmt::format("{} has the number {}", where, room.Level));
            // A kind of round that no engine plays leaves the room's screen without an engine.
            const LevelConfigPtr& row = rooms[place - 1];
            if (!QVPCD::IsClassic(row) && !QVPCD::IsClassicSpecial(row) && !QVPCD::IsSpecial(row))
                Fail(name, fmt::format("{} is of no kind of round that the game plays: {}", where, room.LevelType));
            for (const int pieces : {room.Puzzle1Count, room.Puzzle2Count, room.Puzzle3Count}) {
                if (pieces < 1 || pieces > MostPuzzlePieces)
                    Fail(name, fmt::format("{} has a puzzle of {} pieces", where, pieces));
            }
        }
    }

    /// A setting that is missing has its default; one that is there must be a list of whole numbers.
    void CheckBingoConfigs() {
        std::shared_ptr<const AnyMap> settings;
        try {
            settings = _reader.GetVertTableData(BingoConfigsName, BingoConfigsName);
        } catch (const std::exception& error) {
            Fail(BingoConfigsName, error.what());
        }
        if (!settings || settings->empty()) {
            Read(BingoConfigsName);
            Fail(BingoConfigsName, "it holds no settings");
        }
        for (const auto& [key, value] : *settings) {
            const bool isList = key == BingoPCD::CardUnlockLevels || key == BingoPCD::CardCountValues ||
                                std::string_view(key).starts_with(BingoPCD::PerCardBetValues);
            if (!isList) continue;
            try {
                ExcelReaderExtention::GetMultiple<std::vector<int>>(settings, key);
            } catch (const std::exception& error) {
                Fail(BingoConfigsName, key + ": " + error.what());
            }
        }
    }

    static inline const std::string BingoConfigsName = "BingoConfigs";

    fs::path _folder;
    TableDataMannager _reader;
    std::string _report;
};

}  // namespace

void ShippedTables::Check(const fs::path& contentFolder) {
    Checker(contentFolder).Run();
}

}  // namespace velmor
