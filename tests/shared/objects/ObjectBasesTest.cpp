/*
 * Checks one-time initialisation under racing threads, and the difference between disposing of an
 * object and merely destroying it.
 */
#include <atomic>
#include <thread>

#include "shared/objects/DObject.h"
#include "shared/objects/SingleSysObj.h"

namespace velmor {
namespace {

struct Slow : SingleSysObj<Slow> {
    void Init() override {
        // The pause lets the other threads arrive while Init is still running. The next line then
        // asks for the instance from within Init, which must neither wait for itself nor start
        // over.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++I().inits;
    }
    int inits = 0;
};

TEST(SingleSysObjTest, RacingThreadsAllGetTheOneInitialisedInstance) {
    std::vector<std::jthread> threads;
    // Each jthread joins when the vector is destroyed, so the checks finish within the test.
    for (int i = 0; i < 4; ++i) threads.emplace_back([] { EXPECT_EQ(Slow::I().inits, 1); });
}

struct Failing : SingleSysObj<Failing> {
    void Init() override { throw std::runtime_error("init"); }
};

TEST(SingleSysObjTest, AFailedInitIsNotRetried) {
    EXPECT_THROW(Failing::I(), std::runtime_error);
    EXPECT_NO_THROW(Failing::I());
}

struct Resource : DObject {
    explicit Resource(std::vector<bool>& calls) : calls(calls) {}
    // Finalize has to run here: once the base destructor is reached, the override below can no
    // longer be called.
    ~Resource() override { Finalize(); }
    using DObject::Dispose;
    void Dispose(bool dispoing) override {
        calls.push_back(dispoing);
        DObject::Dispose(dispoing);
    }
    std::vector<bool>& calls;
};

TEST(DObjectTest, OnlyAnObjectThatWasNeverDisposedOfIsFinalised) {
    std::vector<bool> calls;
    {
        Resource disposed(calls), forgotten(calls);
        disposed.Dispose();
        EXPECT_TRUE(disposed.IsDispose);
        EXPECT_FALSE(forgotten.IsDispose);
    }
    // The inner scope has ended, so both destructors have run. True comes from the explicit call,
    // false from the forgotten object, and the disposed one adds nothing more.
    EXPECT_THAT(calls, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace velmor
