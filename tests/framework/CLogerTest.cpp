/*
 * Tests the logger at both ends: the lines it passes on, filtered by level, and the file to which
 * lines are appended at intervals. Where times matter the wall clock is set first, so that the
 * stamps in the file can be compared with a known text, and Wait lets the interval pass.
 */
#include "framework/CLoger.h"

#include <fstream>

#include "framework/AppConfigs.h"
#include "framework/Util.h"
#include "shared/core/WallClock.h"
#include "shared/time/DateTime.h"
#include "support/FrameworkTest.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class CLogerTest : public FrameworkTest {
protected:
    static void LogOfEachKind() {
        CLoger::Log("plain");
        CLoger::LogWarning("warning");
        CLoger::LogException("exception");
        CLoger::LogError("error");
    }

    LogRecorder log;
};

TEST_F(CLogerTest, TheLevelFiltersAndWarningsNameTheirCaller) {
    // The first round runs at the level that the fixture starts with and lets only the error
    // through. The second, at Warning, adds the other three lines, and the plain one is still held
    // back.
    LogOfEachKind();
    AppConfigs::logLevel = LogLevel::Warning;
    LogOfEachKind();
    EXPECT_THAT(log.lines,
                ElementsAre("error", testing::EndsWith("::CLogerTest:LogOfEachKind|warning"), "exception", "error"));
}

TEST_F(CLogerTest, LinesReachTheFileEveryTwoSecondsEvenAfterAFailedAppend) {
    WallClock::Set(DateTime(2024, 7, 20).Ticks());
    const std::string now = DateTime::Now().ToString("yy-MM-dd HH:mm:ss");
    CLoger::I().Init(true, LogLevel::Exception);
    LogSink::Write(LogType::Warning, "too low");
    // An assert is written without its stack, while the error below gets its stack on a line of
    // its own.
    LogSink::Write(LogType::Assert, "one", "unused");
    LogSink::Write(LogType::Error, "two", "stack");
    // 1.9 seconds is just short of the append; the further 0.3 goes past the two seconds.
    Wait(1.9f);
    EXPECT_FALSE(fs::exists(CLoger::logFilePath()));
    Wait(0.3f);
    EXPECT_EQ(Util::GetFileText(CLoger::logFilePath()),
              now + "|Assert|one\n" + now + "|Error|two \r\n  StackTrace:-->stack\n");

    // Without its folder the next append fails, and the line it carried is gone for good. The
    // logger has to go on, so that the line after the folder's return is written.
    fs::remove_all(CLoger::LogFolder());
    LogSink::Write(LogType::Assert, "lost");
    Wait(2.2f);
    fs::create_directories(CLoger::LogFolder());
    LogSink::Write(LogType::Assert, "kept");
    Wait(2.2f);
    EXPECT_THAT(Util::GetFileText(CLoger::logFilePath()), testing::MatchesRegex("[-0-9 :]*\\|Assert\\|kept\n"));
}

TEST_F(CLogerTest, AFaultThatComesAgainIsWrittenOnceAndThenHowOftenWithTheNextAppend) {
    WallClock::Set(DateTime(2024, 7, 20).Ticks());
    const std::string now = DateTime::Now().ToString("yy-MM-dd HH:mm:ss");
    CLoger::I().Init(true, LogLevel::Exception);
    // The same fault comes three times before one append: the first is written in full, and the
    // other two become a single line with their number.
    for (int daub = 0; daub < 3; ++daub) Guarded([] { throw std::runtime_error("no picture"); });
    Wait(2.2f);
    const std::string text = Util::GetFileText(CLoger::logFilePath());
    EXPECT_THAT(text, testing::StartsWith(now + "|Exception|std::runtime_error: no picture \r\n  StackTrace:-->"
                                                "tests/framework/CLogerTest.cpp:"));
    EXPECT_THAT(text, testing::HasSubstr(", where it was caught\n"));
    EXPECT_THAT(text, testing::HasSubstr("|Exception|std::runtime_error: no picture (again, 2 more times) \r\n"));
    // Each entry has two bars, one on either side of its kind, so four bars mean two entries.
    EXPECT_EQ(std::ranges::count(text, '|'), 4) << "two lines";
    Faults::Take();
}

TEST_F(CLogerTest, OnlyAFileOverFiveMebibytesIsEmptied) {
    CLoger::I().Init(false, LogLevel::Log);
    EXPECT_FALSE(fs::exists(CLoger::LogFolder()));

    fs::create_directories(CLoger::LogFolder());
    std::ofstream{CLoger::logFilePath()};
    // The limit is 5 * 1024 * 1024 = 5242880 bytes. A file of exactly that size is kept, and one
    // byte more empties it.
    for (const auto& [before, after] : {std::pair(5242880u, 5242880u), std::pair(5242881u, 0u)}) {
        fs::resize_file(CLoger::logFilePath(), before);
        CLoger::I().Init(true, LogLevel::Log);
        EXPECT_EQ(fs::file_size(CLoger::logFilePath()), after);
    }
}

}  // namespace
}  // namespace velmor
