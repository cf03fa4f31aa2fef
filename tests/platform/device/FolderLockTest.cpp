/*
 * Tests that a folder is held by one process at a time, with a forked child as the second process.
 * The child reports one letter through a pipe and then waits to be killed, so a test knows whether
 * it holds the folder before it goes on.
 */
#include "platform/device/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shared/core/RestartHooks.h"
#include "shared/io/ScratchFolder.h"

namespace velmor {
namespace {

/// Another process, which forgets what it took over from this one, and holds the folder if it can until it is killed.
class Holder {
public:
    explicit Holder(const std::filesystem::path& folder) {
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("no pipe");
        _child = fork();
        if (_child == 0) {
            // Ends the child too if the test process dies first.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(ends[0]);
            // Forgets the hold copied by fork; otherwise the child could take its parent's hold
            // for its own.
            RestartHooks::RunAll();
            const char held = FolderLock::TryHold(folder) ? 'y' : 'n';
            if (write(ends[1], &held, 1) != 1) _exit(1);
            for (;;) pause();
        }
        // With this end closed, a child that dies early makes read return 0 instead of blocking,
        // and held stays unknown.
        close(ends[1]);
        if (read(ends[0], &held, 1) != 1) held = '?';
        close(ends[0]);
    }
    Holder(const Holder&) = delete;
    ~Holder() { Kill(); }

    void Kill() {
        if (_child <= 0) return;
        kill(_child, SIGKILL);
        int status = 0;
        // Waits until the child is gone, and clears the id, so that a second call does nothing.
        waitpid(std::exchange(_child, 0), &status, 0);
    }

    char held = '?';

private:
    pid_t _child = 0;
};

class FolderLockTest : public testing::Test {
protected:
    ~FolderLockTest() override { RestartHooks::RunAll(); }

    const ScratchFolder scratch{"velmor-lock"};
    const std::filesystem::path folder = scratch.Path();
};

TEST_F(FolderLockTest, AFolderIsHeldByOneProcessUntilItEndsHoweverItEnds) {
    Holder other(folder);
    ASSERT_EQ(other.held, 'y');
    EXPECT_FALSE(FolderLock::TryHold(folder)) << "held by another process";

    other.Kill();
    EXPECT_TRUE(FolderLock::TryHold(folder)) << "a killed process leaves nothing behind";
    EXPECT_TRUE(FolderLock::TryHold(folder / "." / "")) << "a process may ask again, by any name";
    EXPECT_EQ(Holder(folder).held, 'n');
}

TEST_F(FolderLockTest, AForkedProcessThatForgetsWhatItTookOverLeavesTheHoldWithItsHolder) {
    ASSERT_TRUE(FolderLock::TryHold(folder));
    EXPECT_EQ(Holder(folder).held, 'n');
    EXPECT_EQ(Holder(folder).held, 'n') << "the first one's end let nothing go";
}

}  // namespace
}  // namespace velmor
