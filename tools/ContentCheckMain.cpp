// bingo-content-check CONTENT: checks the built templates against what the game's components bind and call, and each
// room of the level table against the rules, the card and the scenery that play it, which the content compiler cannot
// know. Like a failed content build, a fault marks the content as not to be used.

#include <fmt/ranges.h>

#include <fstream>
#include <map>

#include "app/defines/ProjectDefine.h"
#include "app/services/GameTables.h"
#include "app/shell/RegisterGame.h"
#include "bingo/engine/QVPCD.h"
#include "bingo/engine/rooms/RoomSteps.h"
#include "bingo/screens/SpecialBingoPanelCtrl.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/TemplateCheck.h"
#include "platform/assets/TemplateExpander.h"
#include "platform/host/LeakSuppressions.h"
#include "platform/scene/Scene.h"
#include "shared/tables/TableDataMannager.h"

namespace velmor {
namespace {

using Faults = std::vector<std::string>;

constexpr const char* LevelTable = "content/tables/GameLevelConfig.table";
constexpr const char* RoomTable = "src/bingo/engine/rooms/RoomSteps.cpp";

/// The rows of the level table, read as the game reads them; none in content without one.
TableRows<GameLevelConfig> LevelRows(const AssetSource& source) {
    const std::string folder = ProjectDefine::ExcelTableConfig->abName;
    if (!source.Read(folder + RuntimeType::Of<GameLevelConfig>().name + ".bytes", 0)) return {};
    const auto read = [&](const std::string& name) { return source.Read(folder + name + ".bytes").value_or(Bytes()); };
    const Bytes schema = read(ProjectDefine::ExcelTableConfig->assetName);
    TableDataMannager tables;
    tables.InitConfig({schema.begin(), schema.end()}, read, &GameTables::FindType);
    const auto rows = tables.GetTableRowDatas<GameLevelConfig>();
    if (!rows) throw std::runtime_error(fmt::format("{}: the table does not read", LevelTable));
    return *rows;
}

/// What is wrong with the rules of a room, or nothing: its kind of round must be one that an engine plays, its cards
/// must be planned to win or to lose, and a themed room's card is won only by its own rule.
std::string RulesFault(const GameLevelConfig& room) {
    const LevelConfigPtr row = std::make_shared<GameLevelConfig>(room);
    if (!QVPCD::IsClassic(row) && !QVPCD::IsClassicSpecial(row) && !QVPCD::IsSpecial(row)) {
        return fmt::format("its LevelType \"{}\" is none of {}, {} and {}", room.LevelType, QVPCD::ClassicBingo,
                           QVPCD::ClassicSpecial, QVPCD::SpecialBingo);
    }
    const RoomPlan& plan = RoomPlan::Of(room.SpecialName);
    if (!plan.HasBingo || !plan.NoBingo) {
        return fmt::format(
            "its SpecialName \"{}\" has no plan (HasBingo and NoBingo) in the room table, {}, so its cards win or lose "
            "by chance; a plain classic room lists ClassicBingo's",
            room.SpecialName, RoomTable);
    }
    if (QVPCD::IsSpecial(row) && !RoomRule::OfThemedRoom(room.SpecialName).CheckBingo) {
        return fmt::format(
            "its SpecialName \"{}\" has no CheckBingo in the room table, {}, so no card of this {} room "
            "can be won",
            room.SpecialName, RoomTable, QVPCD::SpecialBingo);
    }
    return {};
}

/// What is wrong with the card of a room, or nothing: its template must be there, with a view on its root that plays
/// the room's kind of round. A template that does not build is reported with the others.
std::string CardFault(const GameLevelConfig& room, const AssetSource& source, TemplateExpander& expander) {
    if (room.PanelPath.empty()) return "its PanelPath is empty, so it names no card template";
    const std::string file = fmt::format("{}{}.xml", QVPCD::PanelObjPath, room.PanelPath);
    if (!source.Read(file, 0)) {
        return fmt::format("its PanelPath \"{}\" names no card template: there is no content/templates/{}",
                           room.PanelPath, file);
    }
    Ref<Node> card;
    try {
        card = BuildTemplate(expander.Expand(file));
    } catch (const std::exception&) {
        return {};
    }
    const Ref<BingoPanelBaseCtrl> view = card->Get<BingoPanelBaseCtrl>();
    const bool hasView = static_cast<bool>(view);
    const bool themedView = static_cast<bool>(view.As<SpecialBingoPanelCtrl>());
    const std::string viewName = hasView ? view->Type().name : "";
    card->Destroy();
    if (!hasView) return fmt::format("its card {} has no card view on its root", file);
    const bool themed = room.LevelType == QVPCD::SpecialBingo;
    if (themed == themedView) return {};
    if (themed) {
        return fmt::format(
            "its card {} carries {}, which does not play a {} room; a themed room's view is built on "
            "ThemedRoomView",
            file, viewName, QVPCD::SpecialBingo);
    }
    return fmt::format("its card {} carries {}, which plays only {} rooms", file, viewName, QVPCD::SpecialBingo);
}

/// What is wrong with the scenery of a room, or nothing: the bands beside the round's frame draw from its calm copy,
/// and without one they draw the picture's own edge, stretched into streaks. Scenery that is missing is told elsewhere.
std::string SceneryFault(const GameLevelConfig& room) {
    const SpritePtr scenery = QVPCD::LoadBackground(std::to_string(room.Level));
    if (!scenery || scenery->calmCopy.width > 0) return {};
    return fmt::format(
        "its scenery {}{} has no calm copy for the bands beside the round's frame: give its art bands=\"true\"",
        QVPCD::BackgroundPath, room.Level);
}

Faults CheckRooms() {
    const AssetSource& source = AssetLibrary::Resources().Source();
    TemplateExpander expander(source);
    Faults faults;
    std::map<std::string, int> levelsByName;
    for (const LevelConfigPtr& room : LevelRows(source)) {
        // Two rooms of one name share their rules and rule text, and the tests made for each room would not start.
        const int first = levelsByName.try_emplace(room->SpecialName, room->Level).first->second;
        const std::string nameFault = first == room->Level
                                          ? ""
                                          : fmt::format(
                                                "its SpecialName \"{}\" is that of Level {} too: a room's is its own, "
                                                "since it names the room's cases in the tests",
                                                room->SpecialName, first);
        for (const std::string& fault :
             {nameFault, RulesFault(*room), CardFault(*room, source, expander), SceneryFault(*room)}) {
            if (fault.empty()) continue;
            faults.push_back(
                fmt::format("{}: the row of Level {} ({}): {}", LevelTable, room->Level, room->SpecialName, fault));
        }
    }
    return faults;
}

Faults Check(const std::filesystem::path& content) {
    RegisterGame();
    const Scene scene;
    AssetLibrary::Resources().SetSource(std::make_shared<FolderSource>(std::vector{content}));
    Faults faults = CheckTemplates();
    std::ranges::move(CheckRooms(), std::back_inserter(faults));
    return faults;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bingo-content-check CONTENT\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    try {
        velmor::CheckContentBuild(content);
        const auto faults = velmor::Check(content);
        if (faults.empty()) return 0;
        std::ofstream(content / velmor::FailedBuildMark) << fmt::format("{}\n", fmt::join(faults, "\n"));
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
