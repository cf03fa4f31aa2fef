// Kills the real game at a moment after a round, held there by a script that it reads line by line, and starts it
// again on the data that it left.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "shared/io/ScratchFolder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

/// Up to the banner of a new player's first round, which plays by itself.
constexpr const char* ToTheBanner =
    "wait 8\ntap Level1\nwait-for BingoRuler/Content/Close\nwait 1.5\ntap BingoRuler/Content/Close\nwait 2\n"
    "tap BetSelectUI/Content/PlayNow\nwait-for GameOverTip 400\n";
/// Up to the summary of a new player's first round, played by taps.
constexpr const char* ToTheSummary = "autoplay 1\n";
/// What the next start shows.
constexpr const char* Looking =
    "wait 3\ntext TopBar/Coin/Text\ntext TopBar/Diamond/Text\ntext PlayerHeadPic/Level/Text\n";

/// What the next start shows, and the rounds played by the profile's count: each round is counted as it is settled.
constexpr const char* LookingCloser =
    "wait 8\ntext TopBar/Coin/Text\ntext TopBar/Diamond/Text\ntext PlayerHeadPic/Level/Text\nopen ProfileUI\nwait 1\n"
    "tap AchievementsTab\nwait 1\ntext Info1/Value\n";

/// A node of every screen, whose tree is one line.
constexpr const char* Marker = "AdsSuperManager";

/// A run of the driver that reads its script from the test.
class Driver {
public:
    /// `rooms` opens every room, or none but the first.
    explicit Driver(const fs::path& data, const char* seed = "1", const char* rooms = "--skip-tutorial") {
        signal(SIGPIPE, SIG_IGN);  // a driver that has failed is reported, not fallen over
        const std::string driver = fs::read_symlink("/proc/self/exe").parent_path() / "bingo-drive";
        int toDriver[2];
        int fromDriver[2];
        if (pipe(toDriver) != 0 || pipe(fromDriver) != 0) throw std::runtime_error("no pipes");
        _child = fork();
        if (_child == 0) {
            dup2(toDriver[0], STDIN_FILENO);
            dup2(fromDriver[1], STDOUT_FILENO);
            for (const int end : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]}) close(end);
            execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), "--seed", seed, "--skip-tutorial", rooms,
                  "-", nullptr);
            _exit(127);
        }
        close(toDriver[0]);
        close(fromDriver[1]);
        _script = fdopen(toDriver[1], "w");
        _answers = fdopen(fromDriver[0], "r");
    }
    Driver(const Driver&) = delete;
    ~Driver() {
        if (_script) fclose(_script);
        fclose(_answers);
        if (_child > 0) waitpid(_child, nullptr, 0);
    }

    /// Runs the lines, and gives what they printed once the last has run: the driver then waits for more.
    std::string Run(const std::string& lines) {
        fputs((lines + "tree " + Marker + "\n").c_str(), _script);
        fflush(_script);
        std::string printed;
        char line[4096];
        while (fgets(line, sizeof line, _answers)) {
            if (std::string(line).starts_with(Marker)) return printed;
            printed += line;
        }
        throw std::runtime_error("the driver ended: " + printed);
    }

    /// Ends the script as a player closes the game, and gives the exit code.
    int Quit() {
        fclose(std::exchange(_script, nullptr));
        int status = 0;
        waitpid(std::exchange(_child, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Kill() {
        kill(_child, SIGKILL);
        waitpid(std::exchange(_child, 0), nullptr, 0);
    }

private:
    pid_t _child = 0;
    FILE* _script = nullptr;
    FILE* _answers = nullptr;
};

/// Runs of the game on data of their own, each left in some way and started again.
class Restarts {
public:
    /// What the next start shows, to `looking`, after `leave` ended the one that ran `script`.
    std::string After(const std::string& script, const std::function<void(Driver&)>& leave, const char* looking,
                      const char* seed = "1", const char* rooms = "--skip-tutorial") {
        const fs::path data = fs::path(scratch.Path()) / std::to_string(++runs);
        {
            Driver first(data, seed, rooms);
            first.Run(script);
            leave(first);
        }
        Driver next(data, seed, rooms);
        return next.Run(looking);
    }

    const ScratchFolder scratch{"velmor-round-end"};

private:
    int runs = 0;
};

class RoundEndKillTest : public testing::TestWithParam<const char*> {
protected:
    std::string Restarted(const std::function<void(Driver&)>& leave) {
        return restarts.After(GetParam(), leave, Looking);
    }

    Restarts restarts;
};

TEST_P(RoundEndKillTest, AKillLosesNothingThatTheRoundWon) {
    const std::string afterSummary = Restarted([](Driver& game) {
        game.Run("wait 10\n");  // well into the summary
        EXPECT_EQ(game.Quit(), 0);
    });
    const std::string afterKill = Restarted([](Driver& game) { game.Kill(); });
    EXPECT_EQ(afterKill, afterSummary);
    EXPECT_THAT(afterSummary, testing::EndsWith("\n2\n")) << "a new player's first round takes him to level 2";
}

INSTANTIATE_TEST_SUITE_P(, RoundEndKillTest, testing::Values(ToTheBanner, ToTheSummary),
                         [](const auto& info) { return info.index == 0 ? "DuringTheBanner" : "AsTheSummaryOpens"; });

/// A one-card round in a room, which the seed has decided by a daub, or a duel, before its last ball, or which ends
/// with its countdown after the last ball, no more balls bought.
struct DecidedRound {
    const char* name;
    int room;
    const char* seed;
};

class KillAfterTheDecidingDaub : public testing::TestWithParam<DecidedRound> {
protected:
    /// What the next start shows after `leave` ended the first one, which played the round up to its decision.
    std::string Restarted(const std::function<void(Driver&)>& leave) {
        const DecidedRound& round = GetParam();
        return restarts.After(fmt::format("decide {} 1\n", round.room), leave, LookingCloser, round.seed, OpenRooms);
    }

    static constexpr const char* OpenRooms = "--open-levels";
    Restarts restarts;
};

TEST_P(KillAfterTheDecidingDaub, LosesNothingThatTheRoundWon) {
    const std::string played = Restarted([](Driver& game) {
        game.Run("wait 25\n");  // well into the summary
        EXPECT_EQ(game.Quit(), 0);
    });
    Driver fresh(fs::path(restarts.scratch.Path()) / "fresh", GetParam().seed, OpenRooms);
    EXPECT_THAT(played, testing::EndsWith("\n1\n")) << "one round played";
    EXPECT_NE(played, fresh.Run(LookingCloser)) << "the round won something";
    // From the frame of the decision to the summary, through its pictures, its banner and the cover.
    for (const float seconds : {0.0f, 0.5f, 1.0f, 2.0f, 3.5f, 5.0f, 7.0f}) {
        const std::string afterKill = Restarted([&](Driver& game) {
            game.Run(fmt::format("wait {}\n", seconds));
            game.Kill();
        });
        EXPECT_EQ(afterKill, played) << "killed " << seconds << " s after the deciding daub";
    }
}

INSTANTIATE_TEST_SUITE_P(, KillAfterTheDecidingDaub,
                         testing::Values(DecidedRound{"Magic", 2, "1"}, DecidedRound{"Pyramid", 5, "3"},
                                         DecidedRound{"Gems", 6, "1"}, DecidedRound{"DragonLost", 7, "1"},
                                         DecidedRound{"DragonWon", 7, "4"}, DecidedRound{"MoneyStreet", 10, "23"},
                                         DecidedRound{"ClassicCountedDown", 1, "1"},
                                         DecidedRound{"PyramidCountedDown", 5, "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmor
