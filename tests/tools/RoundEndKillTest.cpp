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

/// A node of every screen, whose tree is one line.
constexpr const char* Marker = "AdsSuperManager";

/// A run of the driver that reads its script from the test.
class Driver {
public:
    explicit Driver(const fs::path& data) {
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
            execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), "--seed", "1", "--skip-tutorial", "-",
                  nullptr);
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

class RoundEndKillTest : public testing::TestWithParam<const char*> {
protected:
    /// What the next start shows after `leave` ended the first one.
    std::string Restarted(const std::function<void(Driver&)>& leave) {
        const fs::path data = fs::path(scratch.Path()) / std::to_string(++runs);
        {
            Driver first(data);
            first.Run(GetParam());
            leave(first);
        }
        Driver next(data);
        return next.Run(Looking);
    }

    const ScratchFolder scratch{"velmor-round-end"};
    int runs = 0;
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

}  // namespace
}  // namespace velmor
