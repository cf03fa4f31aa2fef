#include <gmock/gmock.h>

#include <optional>

#include "platform/host/LeakSuppressions.h"
#include "shared/core/RestartHooks.h"
#include "shared/io/ScratchFolder.h"

namespace {

/// Lets several tests share a process without sharing the game's static state, and gives each an empty data folder.
class RestartBetweenTests : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        setenv("XDG_DATA_HOME", _dataHome.emplace("velmor-test").Path().c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        velmor::RestartHooks::RunAll();
        _dataHome.reset();
    }

    std::optional<velmor::ScratchFolder> _dataHome;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RestartBetweenTests);
    return RUN_ALL_TESTS();
}
