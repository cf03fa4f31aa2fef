// A table of the shipped content damaged in each of five ways: the start stops with one line that names the file,
// in the check itself and in the real game, run from a copy of its install.

#include <gmock/gmock.h>

#include <fstream>

#include "app/shell/Game.h"
#include "app/shell/ShippedTables.h"
#include "platform/assets/AssetSource.h"
#include "platform/device/SafeFile.h"
#include "shared/io/ScratchFolder.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

const fs::path Tables = "GameData/ExcleTable";

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Shipped(const std::string& file) {
    return SafeFile::Read(ShippedContentFolder() / Tables / file);
}

/// The same bytes with `from` replaced once by `to`, which must be found.
Bytes Patched(const Bytes& bytes, std::string_view from, std::string_view to) {
    const std::string text = AsText(bytes);
    const auto at = text.find(from);
    if (at == std::string::npos) throw std::logic_error(std::string(from) + " is not in the file");
    return AsBytes(std::string(text).replace(at, from.size(), to));
}

struct Damage {
    std::string kind;
    std::string file;
    Bytes content;
};

/// Each way of damage, on each of the three tables that the start and the level map read first.
std::vector<Damage> Damages() {
    const Bytes rooms = Shipped("GameLevelConfig.bytes");
    const Bytes settings = Shipped("BingoConfigs.bytes");
    const Bytes schema = Shipped("Config.bytes");
    const auto half = [](const Bytes& bytes) { return Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2); };
    const auto flipped = [](Bytes bytes, std::size_t at) {
        bytes.at(at) ^= 0xFF;
        return bytes;
    };
    // The first room's number follows the sheet count, the sheet's name and the length of its rows.
    Bytes hugeRooms = rooms;
    const std::size_t firstLevel = 1 + 4 + std::string_view("GameLevelConfig").size() + 4;
    for (int byte = 0; byte < 4; ++byte) hugeRooms.at(firstLevel + byte) = byte == 3 ? 0x7F : 0xFF;

    return {
        {"cut short", "GameLevelConfig", half(rooms)},
        {"cut short", "BingoConfigs", half(settings)},
        {"cut short", "Config", half(schema)},
        // The length of the sheet's name, and the first table's opening bracket.
        {"one byte flipped", "GameLevelConfig", flipped(rooms, 1)},
        {"one byte flipped", "BingoConfigs", flipped(settings, 1)},
        {"one byte flipped", "Config", flipped(schema, AsText(schema).find("<table "))},
        {"one byte flipped", "GameLevelConfig", Patched(rooms, "SpecialBingo", "SpecialBingX")},
        {"another shape", "GameLevelConfig", Shipped("GameRuleConfig.bytes")},
        {"another shape", "BingoConfigs", Shipped("GameVipConfig.bytes")},
        {"another shape", "Config", AsBytes(R"({"tables": [{"name": "GameLevelConfig"}]})")},
        {"huge numbers", "GameLevelConfig", hugeRooms},
        {"huge numbers", "BingoConfigs", Patched(settings, "[1,2,5,8,10,15]", "[9999999999999]")},
        {"huge numbers", "Config",
         Patched(schema, R"("Level" type="int")", R"("Level" type="int" count="99999999999")")},
        {"empty", "GameLevelConfig", {}},
        {"empty", "BingoConfigs", {}},
        {"empty", "Config", {}},
    };
}

/// Into a content folder: the shipped tables, one of them damaged.
void CopyTables(const fs::path& folder, const Damage* damage = nullptr) {
    fs::create_directories(folder / Tables);
    fs::copy(ShippedContentFolder() / Tables, folder / Tables,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (damage) SafeFile::Replace(folder / Tables / (damage->file + ".bytes"), damage->content);
}

void ExpectOneLineNaming(const std::string& message, const fs::path& file) {
    EXPECT_THAT(message, testing::HasSubstr(file.string() + " is damaged"));
    EXPECT_THAT(message, testing::Not(testing::HasSubstr("\n")));
}

TEST(BrokenInstall, EachDamagedTableIsNamedInOneLine) {
    const ScratchFolder scratch("velmor-content");
    CopyTables(scratch.Path());
    EXPECT_NO_THROW(ShippedTables::Check(scratch.Path())) << "the shipped tables read";

    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.kind + " " + damage.file);
        const ScratchFolder content("velmor-content");
        CopyTables(content.Path(), &damage);
        try {
            ShippedTables::Check(content.Path());
            ADD_FAILURE() << "the damage went unnoticed";
        } catch (const std::runtime_error& error) {
            // A schema that names other fields makes the first table that it lays out unreadable.
            const bool mismatch = damage.kind == "huge numbers" && damage.file == "Config";
            const std::string named = mismatch ? "GameLevelConfig" : damage.file;
            ExpectOneLineNaming(error.what(), fs::path(content.Path()) / Tables / (named + ".bytes"));
            if (mismatch) {
                EXPECT_THAT(error.what(), testing::HasSubstr("layout in Config.bytes"));
            }
        }
    }
}

/// The driver and its content as an install has them, the tables copied and all else linked.
class CopiedInstall {
public:
    CopiedInstall() {
        const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "bingo-drive";
        fs::create_directories(_root / "bin");
        fs::copy_file(driver, _root / "bin/bingo-drive");
        const fs::path content = _root / "share/bingo-velmor";
        for (const auto& entry : fs::directory_iterator(ShippedContentFolder())) {
            fs::create_directories(content);
            if (entry.path().filename() != "GameData")
                fs::create_symlink(entry.path(), content / entry.path().filename());
        }
        CopyTables(content);
        std::ofstream(_root / "script") << "wait 1\n";
    }

    fs::path Table(const std::string& name) const { return _root / "share/bingo-velmor" / Tables / (name + ".bytes"); }

    /// A file of the content that the test may change: its top folder is copied, no longer linked.
    fs::path Own(const fs::path& file) const {
        const fs::path top = _root / "share/bingo-velmor" / *file.begin();
        if (fs::is_symlink(top)) {
            fs::remove(top);
            fs::copy(ShippedContentFolder() / *file.begin(), top, fs::copy_options::recursive);
        }
        return _root / "share/bingo-velmor" / file;
    }

    /// The exit code, and what it said on the error stream.
    std::pair<int, std::string> Run() const {
        const fs::path errors = _root / "errors";
        const std::string command =
            fmt::format("'{}' --data-dir '{}' '{}' >/dev/null 2>'{}'", (_root / "bin/bingo-drive").string(),
                        (_root / "data").string(), (_root / "script").string(), errors.string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, AsText(SafeFile::Read(errors))};
    }

private:
    const ScratchFolder _scratch{"velmor-install"};
    const fs::path _root = _scratch.Path();
};

TEST(BrokenInstall, TheGameStopsAtItsStartOnEachDamagedTable) {
    const CopiedInstall install;
    ASSERT_EQ(install.Run(), std::pair(0, std::string())) << "the copy starts";

    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.kind + " " + damage.file);
        const Bytes whole = SafeFile::Read(install.Table(damage.file));
        SafeFile::Replace(install.Table(damage.file), damage.content);
        const auto [code, errors] = install.Run();
        EXPECT_NE(code, 0);
        EXPECT_TRUE(errors.starts_with("bingo-drive: the game's table ")) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        SafeFile::Replace(install.Table(damage.file), whole);
    }
}

// The start opens the tip layer, the loading screen and the map: one of them, or a part that it includes, that does not
// load is as damaged as a table, where it showed a black window.
TEST(BrokenInstall, TheGameStopsAtItsStartOnADamagedTemplateOfItsFirstScreens) {
    struct Case {
        fs::path file;
        std::string from, to;
        std::string told;
    };
    const std::vector<Case> cases{
        {"Lobby/FreeBonus.xml", "<HitArea/>", "<HitAre/>", "damaged (line 3: there is no component \"HitAre\")"},
        {"CommonAssets/Template/UI/LoadingUI.xml", "</", "<", "damaged (line "},
        {"CommonAssets/Template/UI/LevelMapUI.xml", "", "", "missing"},
    };
    const CopiedInstall install;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        const fs::path file = install.Own(each.file);
        const Bytes whole = SafeFile::Read(file);
        if (each.from.empty()) {
            fs::remove(file);
        } else {
            SafeFile::Replace(file, Patched(whole, each.from, each.to));
        }
        const auto [code, errors] = install.Run();
        EXPECT_NE(code, 0);
        EXPECT_THAT(errors,
                    testing::StartsWith("bingo-drive: the game's template " + file.string() + " is " + each.told));
        EXPECT_THAT(errors, testing::EndsWith(", so the game must be installed again\n"));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        SafeFile::Replace(file, whole);
    }
    EXPECT_EQ(install.Run(), std::pair(0, std::string())) << "the copy starts again";
}

}  // namespace
}  // namespace velmor
