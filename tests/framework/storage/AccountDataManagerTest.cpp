/*
 * Checks that saved values survive restarts, full disks, damaged files and kills in the middle of
 * a write. The store is static and holds its values in memory; a change goes to gameData.gb at
 * once on request, or in a batch some frames later, and the .cp copy follows about a second after
 * a write. Tests change values, let time pass with Step() or Wait(), and cause trouble by altering
 * the files or by throwing from a SafeFile observer. Crash() then shows what a new start makes of
 * the files.
 */
#include "framework/storage/AccountDataManager.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <ranges>

#include "framework/AppConfigs.h"
#include "framework/storage/SaveFile.h"
#include "platform/device/SafeFile.h"
#include "shared/core/RestartHooks.h"
#include "shared/core/WallClock.h"
#include "shared/text/StringHelper.h"
#include "shared/time/DateTime.h"
#include "support/LogRecorder.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Store = AccountDataManager;

Bytes Hex(const std::string& digits) {
    return StringHelper::HexToBytes(StringHelper::Replace(digits, " ", ""));
}

void Overwrite(const std::string& file, ByteView content) {
    // Goes past SafeFile, so no observer sees it and the bytes land as given. The temporary stream
    // closes at the end of the statement, before the store opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
}

class AccountDataManagerTest : public SceneTest {
protected:
    AccountDataManagerTest() { Store::Init("Guest"); }

    /// Ends the app without any last save, lets `meanwhile` at the files, and starts again.
    void Crash(const std::function<void()>& meanwhile = [] {}) {
        // The order matters: `meanwhile` runs after the old state is gone and before Init(), so
        // the files it alters and the observers it sets are what the new start meets. Listeners on
        // WriteFailed() have to be added again afterwards.
        scene.reset();
        RestartHooks::RunAll();
        meanwhile();
        scene.emplace();
        Store::Init("Guest");
    }

    // These are initialised before the constructor's body calls Init(), and copy is built from
    // file, so it must stay below it.
    const std::string file = Store::AccountDataDir() + "Guest/gameData.gb";
    const std::string copy = file + ".cp";
};

TEST(ByteBufferTest, WritesLittleEndianValuesAndReadsThemBack) {
    ByteBuffer writer;
    writer.WriteString("abc");
    writer.WriteInt(-2);
    writer.WriteDouble(1.5);
    writer.WriteFloat(1.5f);
    writer.WriteShort(65534);
    // A length takes two bytes, so 65535 is the most that fits. The refused call must leave
    // nothing behind, or the comparison below would fail.
    EXPECT_THROW(writer.WriteBytes(Bytes(65536)), std::length_error);
    EXPECT_THROW(writer.ReadByte(), std::logic_error);
    const Bytes bytes = writer.ToBytes();
    // The lowest byte comes first: the length 3 is 0300, -2 is FEFFFFFF and 65534 is FEFF.
    EXPECT_EQ(bytes, Hex("0300616263 FEFFFFFF 000000000000F83F 0000C03F FEFF"));

    ByteBuffer reader(bytes);
    EXPECT_EQ(reader.ReadString(), "abc");
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadDouble(), 1.5);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    // Just the two bytes of the short are left, and an int needs four.
    EXPECT_THROW(reader.ReadInt(), EndOfDataError);

    // The length promises five bytes but two follow. The lenient read returns those two, the
    // strict one throws.
    const Bytes cut = Hex("05006162");
    EXPECT_EQ(ByteBuffer(cut).ReadString(), "ab");
    EXPECT_THROW(ByteBuffer(cut).ReadWholeString(), EndOfDataError);
}

TEST_F(AccountDataManagerTest, ABurstOfChangesIsOneWriteAfterFifteenFramesAndABackupASecondLater) {
    for (int frame = 0; frame < 15; ++frame) {
        // The wait counts from the first change and later ones do not extend it, so the write
        // comes in frame 16 and holds the last value, 5.
        Store::SetLong("a", frame < 14 ? frame : 5);
        Step();
    }
    EXPECT_FALSE(fs::exists(file));
    Step();
    // In order: total size, version, number of entries, then for the entry its key length and key,
    // type, value and time. The size counts itself: 4 + 8 + 4 + 3 + 1 + 8 + 8 = 36, which is 24 in
    // hex.
    EXPECT_EQ(SafeFile::Read(file),
              Hex("24000000 0100000000000000 01000000 010061 01 0500000000000000 0000000000000000"));
    // The copy is due a second after the write: 0.9 s is too early, 1.1 s in all is enough. Later
    // tests use Wait(1.1f) to bring both files level.
    Wait(0.9f);
    EXPECT_FALSE(fs::exists(copy));
    Wait(0.2f);
    EXPECT_EQ(SafeFile::Read(copy), SafeFile::Read(file));

    Store::DeleteAll(true);
    EXPECT_EQ(SafeFile::Read(file), Hex("10000000 0200000000000000 00000000"));
}

TEST_F(AccountDataManagerTest, EveryKindOfValueOutlastsARestart) {
    WallClock::Set(DateTime(2024, 5, 1).Ticks());
    // Just the low 32 bits come back, so 4294967296 + 5 is read as 5.
    Store::SetInt("int", (1LL << 32) + 5);
    Store::SetFloat("float", 0.25f);
    // The string set next replaces this long together with its type, so GetLong() throws further
    // down.
    Store::SetLong("text", 1);
    Store::SetString("text", "Zoë");
    Store::SetBytes("bytes", Bytes(65535, 7));
    EXPECT_THROW(Store::SetString("long", std::string(65536, 'x')), std::length_error);
    // The last argument writes at once and takes all the changes above with it; without it they
    // would be lost, as Crash() follows before any frame.
    Store::SetKeyTime("int", DateTime::Now(), true);
    Crash();
    WallClock::Set(DateTime(2024, 5, 1, 0, 1).Ticks());

    EXPECT_EQ(Store::GetInt("int"), 5);
    EXPECT_EQ(Store::GetFloat("float"), 0.25f);
    EXPECT_EQ(Store::GetString("text"), "Zoë");
    EXPECT_EQ(Store::GetBytes("bytes"), Bytes(65535, 7));
    EXPECT_EQ(Store::GetString("long", "default"), "default");
    // A default is for a missing key. This key exists but holds a number, so nothing comes back.
    EXPECT_EQ(Store::GetString("int", "default"), std::nullopt);
    EXPECT_THROW(Store::GetLong("text"), InvalidCastError);
    // Exactly 60 seconds have passed. A limit of 60 is not yet exceeded, one of 59.9 is, and that
    // second check also removes the key.
    EXPECT_FALSE(Store::CheckIsOutTime("int", 60, true));
    EXPECT_TRUE(Store::CheckIsOutTime("int", 59.9, true));
    EXPECT_FALSE(Store::HasKey("int"));
}

TEST_F(AccountDataManagerTest, AChangeRightAfterAnImmediateWriteIsWrittenToo) {
    Store::SetLong("a", 1);
    Store::SaveData(true);
    // The immediate write must not swallow a change made after it: this one gets a batch of its
    // own, which makes version 2.
    Store::SetLong("a", 2);
    Step(16);
    Crash();
    EXPECT_EQ(Store::GetLong("a"), 2);
    EXPECT_EQ(Store::version(), 2);
}

TEST_F(AccountDataManagerTest, IdsThatWouldLeaveTheAccountsFolderAreRefused) {
    // An open store stays with its user, so Close() has to come before an Init() with another id.
    Store::Init("Other");
    EXPECT_EQ(Store::nowUserId(), "Guest");
    Store::Close();
    // The last id is given with its length, since the literal alone would end at the zero byte and
    // become a plain "a".
    for (const std::string& id : std::vector<std::string>{"", ".", "..", "../x", "a/b", "a\\b", {"a\0b", 3}}) {
        Store::Init(id);
        Store::SetLong("a", 1, true);
        EXPECT_EQ(Store::GetLong("a", -1), -1) << id;
    }
}

TEST_F(AccountDataManagerTest, AFailureAtAnyStepOfASaveLeavesTheEarlierOrTheLaterState) {
    // Each turn fails a later step, and the loop ends once a save runs through without reaching
    // the chosen one, so the number of steps need not be known beforehand.
    for (int failingStep = 0;; ++failingStep) {
        Store::SetLong("a", 1);
        Store::SetLong("b", 1, true);
        Wait(1.1f);
        int step = 0;
        bool failed = false;
        SafeFile::Observe([&](SafeFile::Step, const fs::path&) {
            // The count goes on after the throw, so exactly one step fails and those after it
            // pass.
            if (step++ != failingStep) return;
            failed = true;
            throw std::runtime_error("disk full");
        });
        Store::SetLong("a", 2);
        Store::SetLong("b", 2, true);
        Wait(1.1f);

        Crash();
        // Both values change in one write, so a 2 beside a 1 would mean that half a save was
        // taken.
        EXPECT_THAT(std::pair(Store::GetLong("a"), Store::GetLong("b")),
                    testing::AnyOf(std::pair(1L, 1L), std::pair(2L, 2L)));
        EXPECT_TRUE(SaveFile::ReadDataCache(SafeFile::Read(copy))) << failingStep;
        if (failed) continue;
        EXPECT_GE(failingStep, 10) << "the write and the backup take five steps each";
        EXPECT_EQ(Store::GetLong("a"), 2);
        break;
    }
}

TEST_F(AccountDataManagerTest, WhileWritesFailTheLastGoodFilesStayAndTheNextWriteThatSucceedsHoldsEverything) {
    std::vector<int> failures;
    Store::WriteFailed().Add([&](int inARow) { failures.push_back(inARow); });
    const auto failWrites = [](bool fail) {
        SafeFile::Observe([=](SafeFile::Step step, const fs::path&) {
            if (fail && step == SafeFile::Step::Write) throw std::runtime_error("disk full");
        });
    };
    Store::SetLong("a", 1, true);
    Wait(1.1f);
    const Bytes good = SafeFile::Read(file);

    failWrites(true);
    Store::SetLong("a", 2, true);
    Store::SetLong("b", 2);
    Wait(1.1f);
    // The immediate write of a fails as number 1, the batch for b as number 2.
    EXPECT_EQ(failures, (std::vector{1, 2}));
    EXPECT_EQ(SafeFile::Read(file), good);
    EXPECT_EQ(SafeFile::Read(copy), good);
    Crash();
    EXPECT_EQ(std::pair(Store::GetLong("a"), Store::HasKey("b")), std::pair(1L, false)) << "the last good write";

    Store::WriteFailed().Add([&](int inARow) { failures.push_back(inARow); });
    failWrites(true);
    Store::SetLong("a", 3, true);
    failWrites(false);
    // The failed write left a = 3 in memory, so this batch stores a and b together.
    Store::SetLong("b", 3);
    Wait(1.6f);  // the batched write, and the backup a second later
    failWrites(true);
    Store::SetLong("c", 3, true);
    // The restart begins the count anew, so a = 3 fails as 1; the batch then succeeds, so c fails
    // as 1 again.
    EXPECT_EQ(failures, (std::vector{1, 2, 1, 1})) << "a write that succeeds ends the run of failures";
    Crash();
    EXPECT_EQ(std::pair(Store::GetLong("a"), Store::GetLong("b")), std::pair(3L, 3L));
    EXPECT_EQ(SafeFile::Read(copy), SafeFile::Read(file));
}

TEST_F(AccountDataManagerTest, AWriteThatFailedIsTriedAgainEveryFewSecondsUntilItGoesThrough) {
    std::vector<int> failures;
    Store::WriteFailed().Add([&](int inARow) { failures.push_back(inARow); });
    // The observer refers to this flag, so clearing it later frees the disk without any call to
    // the store.
    bool full = true;
    SafeFile::Observe([&](SafeFile::Step step, const fs::path&) {
        if (full && step == SafeFile::Step::Write) throw std::runtime_error("disk full");
    });
    Store::SetLong("a", 1);
    Wait(12);
    EXPECT_THAT(failures,
                AllOf(SizeIs(AllOf(Ge(3u), Le(12u))), ElementsAreArray(std::views::iota(1, int(failures.size()) + 1))))
        << "every few seconds, as one run of failures";
    EXPECT_FALSE(fs::exists(file));

    full = false;  // room on the disk again, and nothing else changes
    Wait(5);
    const std::int64_t written = Store::version();
    Wait(12);
    EXPECT_EQ(Store::version(), written) << "nothing is tried once the write has gone through";
    const std::size_t told = failures.size();
    Crash();
    EXPECT_EQ(Store::GetLong("a"), 1);
    EXPECT_EQ(failures.size(), told);
}

TEST_F(AccountDataManagerTest, AFileCutOrGarbledAnywhereOpensWhole) {
    Store::SetLong("a", 1);
    Store::SetString("b", "old", true);
    Wait(1.1f);
    Store::SetLong("a", 2);
    Store::SetString("b", "new", true);
    // No time passes after the last write, so the copy still holds "old", and reading "old" proves
    // that the copy was used. The file has 53 bytes: size in 0 to 3, number of entries in 12 to
    // 15, key lengths in 16, 17, 36 and 37, types in 19 and 39, and the text's length in 40 and
    // 41.
    const Bytes good = SafeFile::Read(file);
    // Nothing can tell a changed version, key, value or time from a true one. All else is structure.
    const std::set<std::size_t> structure{0, 1, 2, 3, 12, 13, 14, 15, 16, 17, 19, 36, 37, 39, 40, 41};

    for (std::size_t offset = 0; offset < good.size(); ++offset) {
        Crash([&] { Overwrite(file, ByteView(good).first(offset)); });
        EXPECT_EQ(Store::GetString("b"), "old") << "cut at " << offset;

        Bytes garbled = good;
        // Flipping all eight bits guarantees a changed byte. Each damage starts from the good
        // bytes, because the start before may have put the copy in the file's place.
        garbled[offset] ^= 0xFF;
        Crash([&] { Overwrite(file, garbled); });
        EXPECT_TRUE(Store::isInit()) << "garbled at " << offset;
        if (structure.contains(offset)) {
            EXPECT_EQ(Store::GetString("b"), "old") << "garbled at " << offset;
        }
    }
}

TEST_F(AccountDataManagerTest, WithBothFilesDamagedItStartsAfreshAndKeepsTheEvidence) {
    Store::SaveData(true);
    // The size 16 is right for a save without entries, but the count claims five, so the missing
    // entries are what gives it away.
    const Bytes damaged = Hex("10000000 6300000000000000 05000000");
    Crash([&] {
        Overwrite(file, damaged);
        Overwrite(copy, damaged);
    });
    EXPECT_EQ(SafeFile::Read(file + ".damaged"), damaged);
    EXPECT_EQ(SafeFile::Read(copy + ".damaged"), damaged);
    EXPECT_TRUE(Store::TakeStartedAfresh());
    EXPECT_FALSE(Store::TakeStartedAfresh());
    Store::SetLong("a", 1, true);
    Wait(1.1f);
    EXPECT_EQ(SafeFile::Read(copy), SafeFile::Read(file));

    Crash([&] { Overwrite(copy, damaged); });
    EXPECT_FALSE(Store::TakeStartedAfresh()) << "the file itself was sound";
    Store::SetLong("a", 2, true);
    Wait(1.1f);
    // The copy's first .damaged file is still there and must not be lost, so the next one gets a
    // number.
    EXPECT_EQ(SafeFile::Read(copy + ".2.damaged"), damaged);
    EXPECT_EQ(SafeFile::Read(copy), SafeFile::Read(file));
}

TEST_F(AccountDataManagerTest, TheCopyKeepsEachValueThatItHoldsApartUntilItIsUsed) {
    const auto textInCopy = [&](const std::string& key) {
        return std::get<std::string>(SaveFile::ReadDataCache(SafeFile::Read(copy))->entries.at(key).data);
    };
    const std::function<void()> uses[] = {[] { Store::GetString("b"); }, [] { Store::SetString("b", "newer"); },
                                          [] { Store::DeleteKey("b"); }};
    // Reading, setting and deleting the key each count as using it, and each ends the special
    // treatment of its old value.
    for (const auto& use : uses) {
        Store::SetString("b", "old");
        Store::SetString("same", "both");
        Store::SaveData(true);
        Wait(1.1f);
        Store::SetString("b", "new", true);
        Crash();  // before the copy follows
        // The key b differs between file and copy, so its older value can be asked for; "same" is
        // equal in both and gives nothing. Asking is not yet a use: the copy keeps "old" through
        // the next backup.
        EXPECT_EQ(Store::GetBackupString("b"), "old");
        EXPECT_EQ(Store::GetBackupString("same"), std::nullopt);

        Store::SetLong("a", 1, true);
        Wait(1.1f);
        EXPECT_EQ(textInCopy("b"), "old");
        EXPECT_EQ(std::get<std::int64_t>(SaveFile::ReadDataCache(SafeFile::Read(copy))->entries.at("a").data), 1)
            << "the rest of the copy follows the file";
        use();
        Store::SetLong("a", 2, true);
        Wait(1.1f);
        EXPECT_EQ(SafeFile::Read(copy), SafeFile::Read(file));
    }
}

/// What may stand at the save file's path in place of a save, made in place of the file that stands there.
struct InTheWay {
    const char* name;
    // Expects the path to be free, so the caller removes the save first.
    std::function<void(const std::string& path)> make;
};
// Plain reading would never end on the zero device, would block on a pipe without a writer, and
// would take 200 MB of memory for the large file.
const InTheWay ThingsInTheWay[] = {
    {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    {"a link to the zero device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
    {"a link to nothing", [](const std::string& path) { fs::create_symlink(path + ".gone", path); }},
    {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"a file far larger than any save",
     [](const std::string& path) {
         // Creates the empty file that resize_file() needs, as it cannot make one.
         std::ofstream(path).close();
         fs::resize_file(path, std::uintmax_t(200) << 20);  // sparse: it takes no room until it is read
     }},
};

/// The largest that this process has been, in kilobytes.
long PeakKilobytes() {
    // This is a high-water mark that never falls, so a rise between two calls means that memory
    // use went beyond its earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(AccountDataManagerTest, WhatStandsInTheFilesPlaceIsMovedAsideAndTheCopyTakesItsPlace) {
    for (const InTheWay& thing : ThingsInTheWay) {
        SCOPED_TRACE(thing.name);
        Store::SetLong("a", 1, true);
        Wait(1.1f);
        const long peakBefore = PeakKilobytes();
        Crash([&] {
            fs::remove(file);
            thing.make(file);
        });
        // Looks at the link itself and not at its target, so a link moved aside is still seen as
        // one.
        const fs::file_type kind = fs::symlink_status(file + ".damaged").type();
        EXPECT_LT(PeakKilobytes() - peakBefore, 20 << 10) << "it was read";
        EXPECT_EQ(Store::GetLong("a"), 1);
        EXPECT_FALSE(Store::TakeStartedAfresh());
        EXPECT_FALSE(Store::TakeCannotOpen());
        EXPECT_EQ(SafeFile::Read(file), SafeFile::Read(copy));
        Store::SetLong("a", 2, true);
        Crash();
        EXPECT_EQ(Store::GetLong("a"), 2);

        // The thing set aside goes to the copy's place, which also frees the .damaged name, and a
        // second one takes the file's place.
        Crash([&] {
            fs::remove(copy);
            fs::rename(file + ".damaged", copy);
            fs::remove(file);
            thing.make(file);
        });
        EXPECT_EQ(Store::GetLong("a", -1), -1) << "neither could be read";
        EXPECT_TRUE(Store::TakeStartedAfresh());
        EXPECT_EQ(fs::symlink_status(file + ".damaged").type(), kind) << "kept as it was";
        EXPECT_EQ(fs::symlink_status(copy + ".damaged").type(), kind);
        // Frees both .damaged names, or the next thing would be kept under a numbered name and the
        // checks would look at this one.
        Store::Close();
        for (const std::string& kept : {file + ".damaged", copy + ".damaged"}) fs::remove_all(kept);
        Store::Init("Guest");
    }
}

/// Makes every step fail that `fails` picks, as a file or folder does that this process may not read or change.
void Forbid(std::function<bool(SafeFile::Step, const fs::path&)> fails) {
    // The function is captured by value, because the observer is called long after Forbid() has
    // returned.
    SafeFile::Observe([fails](SafeFile::Step step, const fs::path& path) {
        if (fails(step, path))
            throw fs::filesystem_error("forbidden", path, std::make_error_code(std::errc::permission_denied));
    });
}

TEST_F(AccountDataManagerTest, ASaveThatCanBeNeitherReadNorMovedIsNeverWrittenOver) {
    Store::SetLong("a", 1, true);
    Wait(1.1f);
    const Bytes saved = SafeFile::Read(file);
    std::vector<int> failures;
    const auto nothingAllowed = [](SafeFile::Step, const fs::path&) { return true; };
    Crash([&] { Forbid(nothingAllowed); });
    Store::WriteFailed().Add([&](int inARow) { failures.push_back(inARow); });
    EXPECT_TRUE(Store::isInit());
    EXPECT_EQ(Store::GetLong("a", -1), -1);
    EXPECT_TRUE(Store::TakeCannotOpen());
    EXPECT_FALSE(Store::TakeCannotOpen()) << "told once";
    EXPECT_FALSE(Store::TakeStartedAfresh());

    SafeFile::Observe(nullptr);  // the folder opens up while the game runs
    // These writes would now go through, yet they must not reach the disk: the store never read a
    // = 1 and would replace it with values that know nothing of it.
    Store::SetLong("a", 2, true);
    Store::SetLong("b", 2);
    Wait(2);
    EXPECT_THAT(failures, IsEmpty()) << "the player was told already";
    Crash();
    EXPECT_EQ(SafeFile::Read(file), saved);
    EXPECT_EQ(SafeFile::Read(copy), saved);
    EXPECT_EQ(Store::GetLong("a"), 1);
    EXPECT_FALSE(Store::TakeCannotOpen());
}

/// A file that stands in the save's folder, as this process may not read it.
const auto Unreadable = [](const std::string& path) {
    // Refuses reading alone. A rename or write at the same path would go through, so a store that
    // tried one would show up in the comparisons.
    return [path](SafeFile::Step step, const fs::path& at) { return step == SafeFile::Step::Read && at == path; };
};

TEST_F(AccountDataManagerTest, ASaveThatMayNotBeReadIsNeitherMovedNorWrittenOverWhateverTheCopy) {
    const std::pair<const char*, std::function<void(const std::string&)>> copies[] = {
        {"a sound copy", [](const std::string&) {}},
        {"no copy", [](const std::string& path) { fs::remove(path); }},
        {"a damaged copy", [](const std::string& path) { Overwrite(path, Hex("0300")); }},
    };
    for (const auto& [name, makeCopy] : copies) {
        SCOPED_TRACE(name);
        Store::SetLong("a", 1, true);
        Wait(1.1f);
        Store::SetLong("a", 2, true);  // the copy follows a second later
        const Bytes saved = SafeFile::Read(file);
        Crash([&] {
            makeCopy(copy);
            Forbid(Unreadable(file));
        });
        const std::optional<Bytes> copied = fs::exists(copy) ? std::optional(SafeFile::Read(copy)) : std::nullopt;
        EXPECT_TRUE(Store::TakeCannotOpen());
        EXPECT_FALSE(Store::TakeStartedAfresh()) << "it may be whole";
        // The file holds 2 and the copy 1, so the value tells which was opened. The name refers to
        // the array's own element, so comparing pointers is enough.
        EXPECT_EQ(Store::GetLong("a", -1), name == copies[0].first ? 1 : -1) << "the copy may stand in";

        Store::SetLong("a", 3, true);
        Store::SetLong("b", 3);
        Wait(2);
        // Closes while reading is still refused, so anything written on closing would show in the
        // comparisons too.
        Store::Close();
        SafeFile::Observe(nullptr);
        EXPECT_EQ(SafeFile::Read(file), saved);
        EXPECT_EQ(fs::exists(copy) ? std::optional(SafeFile::Read(copy)) : std::nullopt, copied);
        EXPECT_FALSE(fs::exists(file + ".damaged"));
        Store::Init("Guest");
        EXPECT_EQ(Store::GetLong("a"), 2) << "once it may be read";
        Crash([&] { fs::remove(copy); });
    }
}

TEST_F(AccountDataManagerTest, ACopyThatMayNotBeReadIsNeitherMovedNorWrittenOver) {
    Store::SetLong("a", 1, true);
    Wait(1.1f);
    const Bytes copied = SafeFile::Read(copy);
    Crash([&] { Forbid(Unreadable(copy)); });
    EXPECT_FALSE(Store::TakeCannotOpen());
    // Recording starts after the opening, so the single line comes from the three rounds of write
    // and backup below.
    const LogRecorder log;
    AppConfigs::logLevel = LogLevel::Warning;
    for (const int value : {2, 3, 4}) {
        Store::SetLong("a", value, true);
        Wait(1.1f);
    }
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("may not be read"))) << "said once, not at every write";
    SafeFile::Observe(nullptr);
    EXPECT_EQ(SafeFile::Read(copy), copied);
    EXPECT_FALSE(fs::exists(copy + ".damaged"));
    Crash();
    EXPECT_EQ(Store::GetLong("a"), 4) << "the file itself is written as ever";
}

TEST_F(AccountDataManagerTest, WithTheCopyTakenWhatCouldNotBeMovedIsMovedAtTheFirstWriteThatCan) {
    Store::SetLong("a", 1, true);
    Wait(1.1f);
    std::vector<int> failures;
    bool locked = true;
    Crash([&] {
        // Two bytes cannot even hold the size, so the file counts as damaged and the copy is
        // taken.
        Overwrite(file, Hex("0300"));
        Forbid([&](SafeFile::Step step, const fs::path& path) {
            return path == file && locked && step == SafeFile::Step::Rename;
        });
    });
    Store::WriteFailed().Add([&](int inARow) { failures.push_back(inARow); });
    EXPECT_EQ(Store::GetLong("a"), 1);
    EXPECT_FALSE(Store::TakeCannotOpen());
    Store::SetLong("a", 2, true);
    EXPECT_EQ(failures, std::vector{1}) << "the player is told that nothing can be saved";
    EXPECT_FALSE(fs::exists(file + ".damaged"));

    locked = false;
    // This write first moves the damaged file aside and then stores 3 in the freed place.
    Store::SetLong("a", 3, true);
    SafeFile::Observe(nullptr);
    EXPECT_TRUE(fs::exists(file + ".damaged"));
    Crash();
    EXPECT_EQ(Store::GetLong("a"), 3);
}

/// Saves in a loop, alternating immediate and batched writes, and after each finished write reports its version on
/// `report`. Every write stores the version it makes as "n", together with a text that makes the file long enough
/// to be caught half-written. Never returns.
[[noreturn]] void SaveForever(HeadlessHost& host, int report) {
    // The loop has no end, so the kernel is asked to kill this child if its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Each turn must make exactly one version, so that "n" and the version agree. An even n is
    // written at once, an odd one by the batch that the stepping below waits for.
    for (std::int64_t n = Store::version() + 1;; ++n) {
        Store::SetLong("n", n);
        Store::SetString("padding", std::string(20000 + n % 7000, static_cast<char>('a' + n % 26)));
        if (n % 2 == 0) Store::SaveData(true);
        while (Store::version() < n) host.Step();
        // Leaves without running the exit handlers or flushing the stream buffers inherited from
        // the parent.
        if (write(report, &n, sizeof n) != sizeof n) _exit(1);
        host.Step(n % 40);  // sometimes long enough for the backup copy
    }
}

TEST_F(AccountDataManagerTest, AKillAtAnyMomentLeavesTheLastWriteOrTheOneBefore) {
    // The constant seed repeats the same choices in each run, though scheduling still shifts the
    // moment of the kill.
    std::mt19937 chance(12);
    for (int round = 0; round < 100; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        // The child inherits the store as it stands in memory, so it carries on from the version
        // that the last Crash() opened.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(*this, pipeEnds[1]);
        }
        // The parent must give up its own write end, or the draining read below would wait forever
        // instead of seeing the end of the pipe.
        close(pipeEnds[1]);

        // Let it make a few writes, then kill it somewhere within the next one or two.
        std::int64_t finished = Store::version();
        for (int writes = 1 + static_cast<int>(chance() % 6); writes > 0; --writes) {
            ASSERT_EQ(read(pipeEnds[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
        }
        usleep(chance() % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        // Reports sent after the last read are still in the pipe, and the last of them names the
        // newest write known to be finished.
        for (std::int64_t later = 0; read(pipeEnds[0], &later, sizeof later) == sizeof later;) finished = later;
        close(pipeEnds[0]);

        Crash();
        ASSERT_TRUE(Store::isInit()) << "kill " << round;
        // The kill can fall between a write and its report: if 7 was reported last, 7 and 8 are
        // both right.
        EXPECT_THAT(Store::version(), testing::AnyOf(finished, finished + 1)) << "kill " << round;
        EXPECT_EQ(Store::GetLong("n"), Store::version()) << "kill " << round;
        EXPECT_FALSE(fs::exists(file + ".damaged")) << "kill " << round;
        if (fs::exists(copy)) {
            const std::optional<SaveFile> backup = SaveFile::ReadDataCache(SafeFile::Read(copy));
            ASSERT_TRUE(backup) << "kill " << round;
            // The copy follows the file, so it may lag behind but must not be ahead.
            EXPECT_LE(backup->version, Store::version());
        }
    }
}

}  // namespace
}  // namespace velmor
