// Starts the real game in the driver on a data folder that another copy of the game holds.

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "platform/device/FolderLock.h"
#include "shared/core/RestartHooks.h"
#include "shared/io/ScratchFolder.h"
#include "support/DriverRun.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class SecondCopyDriveTest : public Test {
protected:
    // The hooks let go of a folder that this process holds. The body runs before the members are
    // destroyed, so the lock goes before the scratch folder does.
    ~SecondCopyDriveTest() override { RestartHooks::RunAll(); }

    /// A run of the script on the data folder, as the tests' scripts run.
    std::unique_ptr<DriverRun> Start(const std::string& script) {
        // Scripts and their logs lie beside the data folder, not in it, so they never show up in
        // FilesInData. Numbers start at 1, and `runs` names the latest run.
        const fs::path file = folder / ("run" + std::to_string(++runs) + ".txt");
        std::ofstream(file) << script;
        return std::make_unique<DriverRun>(data, file,
                                           std::vector<std::string>{"--seed", "1", "--now", "2030-03-06T12:00:00Z"});
    }
    // A run that gives no exit code within 120 s counts as -1, which matches neither 0 nor 1.
    int Drive(const std::string& script) { return Start(script)->Finish(std::chrono::seconds(120)).value_or(-1); }

    std::string LogOf(int run) const {
        std::ifstream in(folder / ("run" + std::to_string(run) + ".txt.log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<fs::path> FilesInData() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(data)) found.push_back(entry.path().filename());
        return found;
    }

    // The paths below are built from one another, so this order of declaration matters.
    const ScratchFolder scratch{"velmor-second-copy"};
    const fs::path folder = scratch.Path();
    const fs::path data = folder / "data";
    const fs::path saveFile = data / "bingovelmor/GameData/AccountData/Guest/gameData.gb";
    int runs = 0;
};

TEST_F(SecondCopyDriveTest, ASecondCopySaysThatTheGameIsRunningWithTheFolderAndTouchesNothingThere) {
    fs::create_directories(data);
    ASSERT_TRUE(FolderLock::TryHold(data)) << "this process stands for a copy of the game that plays";

    EXPECT_EQ(Drive("wait 5\n"), 1);
    EXPECT_THAT(LogOf(runs),
                HasSubstr("bingo-drive: the game is already running with the data folder " + data.string() + "\n"));
    // The search is recursive and the match exact: the refused copy may leave no save, folder or
    // other file beside the lock.
    EXPECT_THAT(FilesInData(), ElementsAre(".lock"));

    RestartHooks::RunAll();  // the other copy ends
    EXPECT_EQ(Drive("wait 5\n"), 0) << LogOf(runs);
    EXPECT_TRUE(fs::exists(saveFile));
}

TEST_F(SecondCopyDriveTest, AFolderHeldByACopyThatIsKilledIsFreeForTheNext) {
    const std::unique_ptr<DriverRun> first = Start("wait 100000\n");
    // The save file shows that the first copy is up and using the folder. Without this wait the
    // second copy could get there first and be the one that plays.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60); !fs::exists(saveFile);) {
        ASSERT_LT(std::chrono::steady_clock::now(), end) << LogOf(1);
        ASSERT_FALSE(first->Ended()) << LogOf(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(Drive("wait 5\n"), 1);
    EXPECT_THAT(LogOf(runs), HasSubstr("already running"));

    // A killed process runs no cleanup of its own, so the next start succeeds only if the hold
    // ends with the process.
    first->Kill();
    EXPECT_EQ(Drive("autoplay 1\n"), 0) << LogOf(runs);
}

}  // namespace
}  // namespace velmor
