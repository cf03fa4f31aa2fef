/*
 * Runs short driver scripts against the Gallery scene within the test process, and checks what
 * they print, the state they leave and the error that a bad line raises.
 */
#include "drive/ScriptRunner.h"

#include <sstream>

#include "shared/core/WallClock.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

struct Driver : SceneTest {
    Driver() { AssetLibrary::Resources().Instantiate("Gallery"); }

    std::string Play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        ScriptRunner(output, 1).Run(script);
        return output.str();
    }
};

TEST_F(Driver, PlaysEveryKindOfLine) {
    WallClock::Set(0);
    // Only the text and tree lines print here. The clock line adds 3600 s and the wait another,
    // hence the bound of 3601 s below.
    EXPECT_EQ(
        Play("# a comment\n\nwait 1\ntap 427 630\nwait-for Prize 1\ntext Content/Prize\nexpect Title Widget Gallery\n"
             "drag 617 435 900 435\nkey escape\nfocus off\nclock +3600\ntree Toggle\nmonkey 30"),
        "BINGO\nToggle @477,520 [Image] [Toggle]\n");
    EXPECT_FALSE(scene->HasFocus());
    EXPECT_GT(WallClock::UtcTicks(), 3601 * WallClock::TicksPerSecond);
}

TEST_F(Driver, AFailingLineIsNamed) {
    // A good line goes first, so the error has to carry the failing line's own number, 2.
    for (const char* line : {"dance", "wait", "wait soon", "wait-for Prize 0.5", "tap Row5", "tap Nothing",
                             "expect Title Other", "key enter", "open Attic"}) {
        EXPECT_THAT([&] { Play(std::string("wait 0.1\n") + line); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2")))
            << line;
    }
}

}  // namespace
}  // namespace velmor
