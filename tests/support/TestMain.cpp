#include <gmock/gmock.h>

#include "platform/host/LeakSuppressions.h"
#include "shared/core/RestartHooks.h"

namespace {

/// Lets several tests share a process without sharing the game's static state.
class RestartBetweenTests : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { velmor::RestartHooks::RunAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RestartBetweenTests);
    return RUN_ALL_TESTS();
}
