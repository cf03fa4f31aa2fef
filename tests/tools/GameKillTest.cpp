// Starts the real game headless, kills it at a random moment, and opens the data folder that it left.
// VELMOR_KILLS sets how many kills (a few by default) and VELMOR_KILL_SEED their moments; scripts/soak runs many.

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "app/defines/SampleDataKey.h"
#include "framework/storage/SaveFile.h"
#include "shared/json/JsonText.h"
#include "support/DriverRun.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Boot, the tutorial, rounds, their summaries, the store, losing focus and careless taps, for longer than any kill
/// waits.
constexpr const char* Playing =
    "autoplay 1\nopen GameChargeUI\nwait 1\nkey escape\nfocus off\nwait 0.5\nfocus on\n"
    "autoplay 2\nmonkey 200\nautoplay 40\n";
constexpr const char* Reopening = "wait 2\n";
constexpr auto LatestKill = 15s;
constexpr auto LatestKillOfANewPlayer = 3s;  // within the first start, which is quick
constexpr auto LongestReopening = 120s;

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : fallback;
}

/// What the player's save says about who they are and how far they got.
struct Progress {
    std::int64_t writes = 0;
    std::int64_t recordVersion = 0;
    std::int64_t cardsPlayed = 0;
    std::string installTime;
    std::string uniqueId;
};

/// The file may be replaced while it is read, so it is read through one handle from start to end.
Bytes ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<Any> EntryJson(const SaveFile& save, const std::string& key) {
    const auto entry = save.entries.find(key);
    if (entry == save.entries.end()) return std::nullopt;
    return JsonText::Parse(std::get<std::string>(entry->second.data));
}

/// None when the game has saved nothing yet. A save file that exists must always be whole.
std::optional<Progress> ReadProgress(const fs::path& dataFolder) {
    const fs::path file = dataFolder / "bingovelmor/GameData/AccountData/Guest/gameData.gb";
    if (!fs::exists(file)) return std::nullopt;
    const std::optional<SaveFile> save = SaveFile::ReadDataCache(ReadWhole(file));
    if (!save) throw std::runtime_error("the save file is not whole");
    Progress progress{.writes = save->version};
    if (const auto game = EntryJson(*save, SampleDataKey::playerGameDatakey)) {
        const auto& record = game->As<AnyMap>();
        progress.recordVersion = record.at("Version").As<std::int64_t>();
        progress.cardsPlayed = record.at("TotalCardPlay").As<std::int64_t>();
        progress.installTime = record.at("InstallTime").As<std::string>();
    }
    if (const auto identity = EntryJson(*save, SampleDataKey::playerDatakey)) {
        progress.uniqueId = identity->As<AnyMap>().at("UniqueId").As<std::string>();
    }
    return progress;
}

std::vector<fs::path> DamagedFiles(const fs::path& dataFolder) {
    std::vector<fs::path> damaged;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
        if (entry.path().string().ends_with(".damaged")) damaged.push_back(entry.path());
    }
    return damaged;
}

class GameKillTest : public testing::Test {
protected:
    GameKillTest() {
        std::ofstream(playing) << Playing;
        std::ofstream(reopening) << Reopening;
    }
    ~GameKillTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string folder = mkdtemp((fs::temp_directory_path() / "velmor-kill-XXXXXX").string().data());
    fs::path playing = fs::path(folder) / "playing.txt";
    fs::path reopening = fs::path(folder) / "reopening.txt";
};

TEST_F(GameKillTest, TheSaveOutlivesAKillAtAnyMoment) {
    const int kills = Setting("VELMOR_KILLS", 3);
    const int seed = Setting("VELMOR_KILL_SEED", 1);
    std::mt19937 chance(seed);
    fs::path data;
    for (int kill = 0; kill < kills; ++kill) {
        // Now and then a new player, so that kills land in a first start as well as in a long game.
        const bool isNewPlayer = kill % 25 == 0;
        if (isNewPlayer) data = fs::path(folder) / ("data" + std::to_string(kill));
        const auto latest = std::chrono::milliseconds(isNewPlayer ? LatestKillOfANewPlayer : LatestKill);
        const auto moment = std::chrono::milliseconds(chance() % latest.count());
        SCOPED_TRACE(testing::Message() << "kill " << kill << " after " << moment.count() << " ms in " << data);

        std::int64_t writesSeen = 0;
        {
            DriverRun run(data, playing, {"--seed", std::to_string(seed + kill)});
            for (const auto end = Clock::now() + moment; Clock::now() < end && !run.Ended();) {
                if (const auto progress = ReadProgress(data)) writesSeen = std::max(writesSeen, progress->writes);
                std::this_thread::sleep_for(20ms);
            }
            if (const std::optional<int> ended = run.Ended()) {
                ASSERT_EQ(*ended, 0) << "it ended by itself";
            }
            run.Kill();
        }
        const std::optional<Progress> before = ReadProgress(data);
        if (!before) {
            ASSERT_EQ(writesSeen, 0) << "the save file went missing";
        } else {
            ASSERT_GE(before->writes, writesSeen) << "a later save was lost";
        }

        DriverRun reopen(data, reopening, {"--seed", std::to_string(seed)});
        for (const auto end = Clock::now() + LongestReopening; !reopen.Ended();) {
            ASSERT_LT(Clock::now(), end) << "it never finished reopening";
            std::this_thread::sleep_for(20ms);
        }
        ASSERT_EQ(reopen.Ended(), 0) << "see " << reopening << ".log";
        EXPECT_THAT(DamagedFiles(data), testing::IsEmpty());
        const std::optional<Progress> after = ReadProgress(data);
        ASSERT_TRUE(after) << "nothing was saved after reopening";
        std::cout << fmt::format("kill {} after {} ms: {} writes seen, {} on disk, {} after reopening\n", kill,
                                 moment.count(), writesSeen, before ? before->writes : 0, after->writes);
        if (!before) continue;
        EXPECT_GE(after->writes, before->writes);
        EXPECT_GE(after->recordVersion, before->recordVersion);
        EXPECT_GE(after->cardsPlayed, before->cardsPlayed);
        if (!before->installTime.empty()) {
            EXPECT_EQ(after->installTime, before->installTime) << "a new account";
        }
        if (!before->uniqueId.empty()) {
            EXPECT_EQ(after->uniqueId, before->uniqueId) << "a new account";
        }
    }
}

}  // namespace
}  // namespace velmor
