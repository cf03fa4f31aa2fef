#include <gmock/gmock.h>

#include <filesystem>

#include "platform/host/LeakSuppressions.h"
#include "shared/core/RestartHooks.h"

namespace {

/// Lets several tests share a process without sharing the game's static state, and gives each an empty data folder.
class RestartBetweenTests : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _dataHome = std::filesystem::temp_directory_path() / "velmor-test-XXXXXX";
        if (!mkdtemp(_dataHome.data())) throw std::runtime_error("cannot make " + _dataHome);
        setenv("XDG_DATA_HOME", _dataHome.c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        velmor::RestartHooks::RunAll();
        std::filesystem::remove_all(_dataHome);
    }

    std::string _dataHome;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RestartBetweenTests);
    return RUN_ALL_TESTS();
}
