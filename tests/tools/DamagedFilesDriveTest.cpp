// Plays the real game in the driver on a data folder whose files have been damaged between two runs.

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "framework/storage/ByteBuffer.h"
#include "framework/storage/SaveFile.h"
#include "platform/device/SafeFile.h"
#include "shared/io/ScratchFolder.h"
#include "shared/json/JsonText.h"
#include "support/DriverRun.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr const char* QueueKey = "CanSaveEventManager_DataKey";
// AsPlainUser also spells this number out in its `setpriv` options, so the two must change
// together.
constexpr uid_t Nobody = 65534;

/// A save file, read and written whole.
struct Save {
    // Reads through `this->path` because the parameter has been moved from by then. This needs
    // `path` to be declared before `content`.
    explicit Save(fs::path path)
        : path(std::move(path)), content(*SaveFile::ReadDataCache(SafeFile::Read(this->path))) {}
    void Write() const { SafeFile::Replace(path, content.SaveDataCache()); }

    // A reference into `content`: assigning to it changes the save in memory, and the disk only
    // after Write(). Throws when the key is missing or its entry holds bytes instead of text, as
    // the one under QueueKey does.
    std::string& Text(const std::string& key) { return std::get<std::string>(content.entries.at(key).data); }
    // Parsed afresh from the text, so changes to the returned map do not reach the save.
    AnyMap Record(const std::string& key) { return JsonText::Parse(Text(key)).As<AnyMap>(); }

    fs::path path;
    SaveFile content;
};

// Each Drive() is a run of the game on the same data folder, and the tests change the files there
// between runs. Scripts and logs lie beside that folder, not in it, so damage to the data does not
// touch them.
class DamagedFilesDriveTest : public Test {
protected:
    /// The driver's exit code for the script, on a new player's data folder until the first run has filled it.
    int Drive(const std::string& script, std::vector<std::string> options = {},
              std::vector<std::string> launcher = {}) {
        // Numbered from 1, so `LogOf(runs)` is the log of the latest run.
        const fs::path file = folder / ("run" + std::to_string(++runs) + ".txt");
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the driver starts.
        std::ofstream(file) << script;
        options.insert(options.end(), {"--seed", "1", "--now", "2030-03-06T12:00:00Z", "--skip-tutorial"});
        // A run that yields no exit code counts as -1, which matches neither the 0 nor the 1 that
        // the tests expect.
        return DriverRun(data, file, options, launcher).Finish(std::chrono::seconds(120)).value_or(-1);
    }

    /// Plays as a user to whom file modes apply: this one, or where it is root, one that has no rights of its own.
    std::vector<std::string> AsPlainUser() const {
        // Root passes over file modes, so as root the tests that take permissions away would prove
        // nothing. Any other user needs no launcher.
        if (geteuid() != 0) return {};
        // The other user must be able to pass through the scratch folder to reach `data` inside
        // it.
        fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
        // Done anew at each call, as the test may have added files as root since the last run.
        // `lchown` changes a link itself and not its target. The iterator leaves out `data`, which
        // therefore gets a call of its own.
        for (const auto& entry : fs::recursive_directory_iterator(data)) lchown(entry.path().c_str(), Nobody, Nobody);
        lchown(data.c_str(), Nobody, Nobody);
        return {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    }

    /// The rounds that the save file holds.
    std::int64_t RoundsIn(const fs::path& path) {
        return Save(path).Record("datakey_4").at("PlayBingoTimes").As<std::int64_t>();
    }

    std::string LogOf(int run) const {
        std::ifstream in(folder / ("run" + std::to_string(run) + ".txt.log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// A round played, and the copy made the same as the file.
    void PlayARound() {
        ASSERT_EQ(Drive("autoplay 1\nwait 3\n"), 0) << LogOf(runs);
        fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    }

    // Each path is built from one declared above it, so the order of these members matters.
    const ScratchFolder scratch{"velmor-damaged-drive"};
    const fs::path folder = scratch.Path();
    const fs::path data = folder / "data";
    const fs::path accountFolder = data / "bingovelmor/GameData/AccountData/Guest";
    const fs::path file = accountFolder / "gameData.gb";
    const fs::path copy = accountFolder / "gameData.gb.cp";
    int runs = 0;
};

/// A new player's gift, waiting to be handed out.
Bytes GiftQueue() {
    ByteBuffer buffer;
    for (const int number : {1, 1, 1}) buffer.WriteInt(number);  // the last id, the count, the event's id
    buffer.WriteString("SendSystemGift");
    buffer.WriteString("1");
    return buffer.ToBytes();
}

// The copy holds the good state, and the file is the same but for four entries, each damaged in
// another way: empty text, valid JSON without the expected fields, broken JSON nested in a sound
// record, and empty bytes. Each must come back from the copy, with the damaged value kept under
// its name plus ".damaged".
TEST_F(DamagedFilesDriveTest, WhatTheSaveFileLostIsTakenFromTheCopyWithoutAWord) {
    PlayARound();
    Save before(copy);
    // The gift goes into the copy before the damage is done, so that there is a queue to restore.
    before.content.entries[QueueKey].data = GiftQueue();
    before.Write();
    const std::string uniqueId = before.Record("datakey_1").at("UniqueId").As<std::string>();
    const AnyMap wealth = before.Record("datakey_3");
    // Makes sure that there is quest progress to lose; the same check at the end then shows that
    // it was restored.
    ASSERT_THAT(wealth.at("TaskInfo").As<std::string>(), HasSubstr(R"("101":{"Id":101,"Count":1,)"));

    Save damaged(file);
    damaged.content = before.content;
    damaged.Text("datakey_1") = "";
    damaged.Text("datakey_4") = R"({"Colour":"red"})";
    std::string& record = damaged.Text("datakey_3");
    const std::string quests = R"("TaskInfo":"{)";
    // TaskInfo is text that holds JSON of its own. Its start changes from `{` to `{{`, which
    // breaks the inner JSON but is still a valid string to the outer one. The damaged part is thus
    // kept as "TaskInfo.damaged", not as the whole of datakey_3.
    record.replace(record.find(quests), quests.size(), quests + "{");  // the record around them still reads
    damaged.content.entries[QueueKey].data = Bytes();
    damaged.Write();

    ASSERT_EQ(Drive("wait 10\ntree\n"), 0) << LogOf(runs);
    EXPECT_THAT(LogOf(runs), Not(HasSubstr("ErrorTip")));

    Save after(file);
    EXPECT_EQ(after.Text("datakey_1.damaged"), "");
    EXPECT_EQ(after.Text("datakey_4.damaged"), R"({"Colour":"red"})");
    EXPECT_THAT(after.Text("TaskInfo.damaged"), StartsWith("{{"));
    EXPECT_EQ(std::get<Bytes>(after.content.entries.at(std::string(QueueKey) + ".damaged").data), Bytes());

    EXPECT_EQ(after.Record("datakey_1").at("UniqueId").As<std::string>(), uniqueId);
    EXPECT_EQ(after.Record("datakey_4").at("PlayBingoTimes").As<std::int64_t>(), 1);
    const AnyMap wealthAfter = after.Record("datakey_3");
    EXPECT_EQ(wealthAfter.at("CoinCount").As<std::int64_t>(), wealth.at("CoinCount").As<std::int64_t>());
    // Exactly 30 more: a queue that was lost would add nothing, and a gift handed out twice would
    // add 60.
    EXPECT_EQ(wealthAfter.at("DiamonCount").As<std::int64_t>(), wealth.at("DiamonCount").As<std::int64_t>() + 30)
        << "the gift was handed out";
    EXPECT_THAT(wealthAfter.at("TaskInfo").As<std::string>(), HasSubstr(R"("101":{"Id":101,"Count":1,)"));
}

// With the record emptied in both files there is nothing to restore it from. The damaged text must
// still be kept aside.
TEST_F(DamagedFilesDriveTest, ARecordThatNeitherFileHoldsBeginsAnewAndThePlayerIsTold) {
    PlayARound();
    for (const fs::path& path : {file, copy}) {
        Save save(path);
        save.Text("datakey_4") = "";
        save.Write();
    }
    ASSERT_EQ(Drive("wait-for ErrorTip\n"), 0) << LogOf(runs);
    EXPECT_EQ(Save(file).Text("datakey_4.damaged"), "");
}

/// What stood at the save file's path in place of a save.
struct InTheWay {
    // `make` expects the path to be free; the test removes the save first.
    const char* name;
    std::function<void(const fs::path& path)> make;
};

TEST_F(DamagedFilesDriveTest, WhatStandsInTheSaveFilesPlaceIsMovedAsideAndTheGameGoesOnFromTheCopy) {
    const InTheWay things[] = {
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a link to the zero device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a file of 200 MB",
         [](const fs::path& path) {
             std::ofstream(path).close();
             // Sets the length without writing the content, 200 << 20 = 209,715,200 bytes.
             fs::resize_file(path, std::uintmax_t(200) << 20);
         }},
    };
    PlayARound();
    for (const InTheWay& thing : things) {
        SCOPED_TRACE(thing.name);
        // Read anew for each thing, as the run before may have changed the copy. The first time it
        // is 1, from PlayARound, so the file must hold 2 after the run.
        const std::int64_t rounds = RoundsIn(copy);
        fs::remove(file);
        thing.make(file);
        ASSERT_EQ(Drive("wait 10\nautoplay 1\nwait 3\n"), 0) << LogOf(runs);
        EXPECT_THAT(LogOf(runs), Not(AnyOf(HasSubstr("not init"), HasSubstr("ErrorTip"))));
        EXPECT_EQ(RoundsIn(file), rounds + 1) << "the round was saved on top of the copy's";
        // `exists` follows a link to its target, while `is_symlink` looks at the link itself.
        EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged") || fs::exists(file.string() + ".damaged"));
        // Cleared so that the next thing's check cannot pass on this one's remains. For the link,
        // this removes the link and not the device.
        fs::remove_all(file.string() + ".damaged");
    }
}

// Three stages, each taking away more or other rights: first the file alone, then the whole
// account folder, then changes to the folder along with reading of both files. Only in the first
// can the game move the file aside and save.
TEST_F(DamagedFilesDriveTest, ASaveThatCannotBeOpenedIsMovedAsideOrLeftUntouchedAndThePlayerIsTold) {
    PlayARound();
    fs::permissions(file, fs::perms::none);
    ASSERT_EQ(Drive("wait 10\nautoplay 1\nwait 3\n", {}, AsPlainUser()), 0) << LogOf(runs);
    EXPECT_THAT(LogOf(runs), Not(HasSubstr("not init")));
    // The copy's one round plus the one just played.
    EXPECT_EQ(RoundsIn(file), 2);
    // Still without any rights, as the file was when the test locked it.
    EXPECT_EQ(fs::status(file.string() + ".damaged").permissions(), fs::perms::none);

    // What both later stages must leave on disk, byte for byte.
    const Bytes saved = SafeFile::Read(file);
    fs::permissions(accountFolder, fs::perms::none);
    ASSERT_EQ(Drive("wait-for ErrorTip\ntext ErrorTip/Content/TipInfo\ntap ErrorTip/Content/Buttons/OK\n"
                    "autoplay 1\nwait 3\n",
                    {}, AsPlainUser()),
              0)
        << LogOf(runs);
    // The rights must be back before the test itself can read the save as a plain user.
    fs::permissions(accountFolder, fs::perms::owner_all);
    EXPECT_THAT(LogOf(runs), AllOf(HasSubstr("Your saved game cannot be opened"), Not(HasSubstr("not init")),
                                   Not(HasSubstr("Cannot Save"))));
    EXPECT_EQ(SafeFile::Read(file), saved) << "left untouched";
    // Still 2: the round played after the message was not written, or this would be 3.
    EXPECT_EQ(RoundsIn(file), 2);

    // A folder that may be read but not changed, holding a file and a copy that may not be read.
    fs::permissions(file, fs::perms::none);
    fs::permissions(copy, fs::perms::none);
    // Names can be looked up, but nothing in the folder can be renamed, created or replaced.
    fs::permissions(accountFolder, fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_EQ(Drive("wait-for ErrorTip\ntext ErrorTip/Content/TipInfo\ntap ErrorTip/Content/Buttons/OK\n"
                    "autoplay 1\nwait 3\n",
                    {}, AsPlainUser()),
              0)
        << LogOf(runs);
    fs::permissions(accountFolder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(LogOf(runs), AllOf(HasSubstr("may not read its data folder, or the files in it"),
                                   Not(HasSubstr("not init")), Not(HasSubstr("Cannot Save"))));
    EXPECT_EQ(SafeFile::Read(file), saved) << "left untouched";
}

TEST_F(DamagedFilesDriveTest, ARoomWhoseBetWindowCannotBeReadSaysSoAndTheMapGoesOnWhileTheRunFails) {
    ASSERT_EQ(Drive("wait-for LevelMapUI\n", {"--bundles"}), 0) << LogOf(runs);
    const fs::path bundle = data / "bingovelmor/GameRes/bingovelmor_template_ui_betselectui.bndl";
    ASSERT_TRUE(fs::exists(bundle));
    // Keeps the file in place but replaces its content by 64 equal bytes, which is another case
    // than the missing file at the end.
    std::ofstream(bundle, std::ios::binary | std::ios::trunc) << std::string(64, '\x5a');

    const std::string room =
        "tap Level1\nwait-for ErrorTip 2\ntext ErrorTip/Content/TipInfo\n"
        "tap ErrorTip/Content/Buttons/OK\nwait 1\n";
    // The script is expected to run to its end and the driver still to return 1, because of the
    // missing asset. The room is tried twice, and opening the settings then shows that the map
    // still responds.
    EXPECT_EQ(Drive("wait-for LevelMapUI\nwait 3\n" + room + room +
                        "tap TopBar/Set\nwait-for GameSetUI/Content/Close\ntap GameSetUI/Content/Close\nwait 1\n"
                        "text TopBar/Coin/Text\n",
                    {"--bundles"}),
              1);
    const std::string log = LogOf(runs);
    // Finds the message at or after `from`. Searching again from one past the first hit finds the
    // second; the assertion in between matters, since npos + 1 would wrap round to 0.
    const auto told = [&](std::size_t from) { return log.find("This room could not be opened.\n", from); };
    ASSERT_NE(told(0), std::string::npos) << log;
    EXPECT_NE(told(told(0) + 1), std::string::npos) << "a second tap tries again: " << log;
    // The coins still read 2,000 after both attempts, and no script line is reported as failed.
    EXPECT_THAT(log, AllOf(HasSubstr("\n2,000\n"),
                           HasSubstr("bingo-drive: missing asset: the bundle "
                                     "bingovelmor_template_ui_betselectui.bndl cannot be loaded"),
                           Not(HasSubstr("bingo-drive: line"))));

    // One that is gone altogether comes back from those that ship with the game.
    fs::remove(bundle);
    ASSERT_EQ(Drive("wait-for LevelMapUI\nautoplay 1\n", {"--bundles"}), 0) << LogOf(runs);
}

TEST_F(DamagedFilesDriveTest, AReceiptForGoodsThatAreNotSoldIsKeptAside) {
    const std::string damaged = "com.korvel.bingovelmor.2000kcoinz";
    // Two orders in one text, one for goods that are sold and one for goods that are not, so the
    // bad one is met beside a good one.
    const std::string receipts = R"({"order-8":"com.korvel.bingovelmor.90gems","order-9":")" + damaged + R"("})";
    // No run has come before this one, so the folder does not exist yet.
    fs::create_directories(data);
    // The receipts are JSON stored as a string within JSON; `Write` escapes their quotes.
    std::ofstream(data / "preferences.json") << JsonText::Write(AnyMap{{"DesktopStore_amziap", receipts}});

    ASSERT_EQ(Drive("wait-for LevelMapUI\nwait 3\nexpect TopBar/Diamond/Text 140\nexpect TopBar/Coin/Text 2,000\n",
                    {"--channel", "Amazon"}),
              0)
        << LogOf(runs);
    const Bytes stored = SafeFile::Read(data / "preferences.json");
    const AnyMap preferences = JsonText::Parse(std::string(stored.begin(), stored.end())).As<AnyMap>();
    // The product id has no characters that JSON escapes, so it can be looked for in the nested
    // text as it is.
    EXPECT_THAT(preferences.at("InAppPurchManager_undelivered").As<std::string>(), HasSubstr(damaged));
}

}  // namespace
}  // namespace velmor
