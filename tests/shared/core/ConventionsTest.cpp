/*
 * Checks the basic types that the rest builds on: Ref, Callback, Event, Any, Guarded with its
 * fault log, and RandomSource. Bell and LoudBell serve as targets whose `rings` count shows which
 * method ran. Much of it concerns lifetime: an owner is released with `reset`, and the handles and
 * callbacks made from it are then tried again.
 */
#include <gmock/gmock.h>

#include "shared/core/Any.h"
#include "shared/core/Event.h"
#include "shared/core/Guard.h"
#include "shared/core/RandomSource.h"
#include "shared/core/WallClock.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

enum class Fruit { Apple, Pear };
DESCRIBE_ENUM(Fruit, "Garden.Fruit", Apple, Pear)

struct Audible {
    virtual ~Audible() = default;
};

// Audible is a second base without any tie to Object, so a Ref made from an `Audible*` has to find
// its way back to the whole object.
struct Bell : Object, Audible {
    virtual void Ring() { ++rings; }
    void Muffle() { rings = 0; }
    int rings = 0;
};

struct LoudBell : Bell {
    void Ring() override { rings += 10; }
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
    auto bell = std::make_shared<Bell>();
    const Ref<Bell> handle = bell;
    const Ref<Audible> byInterface = static_cast<Audible*>(bell.get());
    // A copied object gets an id of its own; sharing one would mix up the two.
    const Bell copy = *bell;
    EXPECT_NE(copy.InstanceId(), handle->InstanceId());
    EXPECT_TRUE(byInterface.As<Bell>() == handle);

    bell.reset();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(byInterface);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW(handle->Ring(), MissingObjectError);
}

TEST(Callback, EqualsAnotherMadeFromTheSameObjectAndMethod) {
    LoudBell bell, other;
    const Action ring{&bell, &LoudBell::Ring};
    // The method is virtual, so naming it through the base class still means the same call on the
    // same object.
    EXPECT_EQ(ring, Action(static_cast<Bell*>(&bell), &Bell::Ring));
    EXPECT_NE(ring, Action(&bell, &Bell::Muffle));
    EXPECT_NE(ring, Action(&other, &LoudBell::Ring));
    EXPECT_EQ(Action(&WallClock::FollowSystem), Action(&WallClock::FollowSystem));

    const auto lambda = [] {};
    const Action first = lambda;
    EXPECT_EQ(first, Action(first));
    // Lambdas can't be compared, so only copies of one callback are equal, not two made from the
    // same lambda.
    EXPECT_NE(first, Action(lambda));
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
    auto owner = std::make_shared<Bell>();
    const Callback<int()> answer{owner, [] { return 7; }};
    EXPECT_EQ(answer(), 7);
    owner.reset();
    EXPECT_FALSE(answer);
    // The lambda would return 7; with its owner gone it is not run, and the result is the default
    // for int.
    EXPECT_EQ(answer(), 0);
}

TEST(Callback, MayOverwriteItselfWhileItRuns) {
    std::string seen;
    Action action;
    action = [&, text = std::string(64, 'x')] {
        // The assignment replaces the very closure that is running, and `text` lives in it. It has
        // to stay readable until the call ends.
        action = {};
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Event, CallsDuplicatesInOrderAndRemovesByIdentity) {
    Bell bell;
    Event<> event;
    event.Add({&bell, &Bell::Ring});
    // Removes by a newly built callback, matched by object and method. With no removal, two calls
    // would ring 4 times.
    event.Add([&] { event.Remove({&bell, &Bell::Ring}); });
    event.Add({&bell, &Bell::Ring});
    event();
    event();
    EXPECT_EQ(bell.rings, 2);
}

TEST(Any, ReadsValuesOnlyAsTheirOwnType) {
    EXPECT_EQ(Any(5).As<int>(), 5);
    EXPECT_THROW(Any(5).As<std::int64_t>(), InvalidCastError);
    EXPECT_THROW(Any(1).As<bool>(), InvalidCastError);
    EXPECT_THROW(Any(Fruit::Pear).As<int>(), InvalidCastError);
    EXPECT_THROW(Any().As<int>(), InvalidCastError);
    // `long` and `long long` are distinct types in C++, but integers of the same size count as one
    // here.
    EXPECT_EQ(Any(5LL).As<long>(), 5);
    EXPECT_EQ(Any("text").As<std::string>(), "text");
    EXPECT_EQ(Any(Fruit::Pear).FullTypeName() + Any(Fruit::Pear).ToString(), "Garden.FruitPear");
    EXPECT_EQ(Any(Fruit{9}).ToString(), "9");
}

TEST(Any, ReadsObjectsAsAnyOfTheirClasses) {
    auto bell = std::make_shared<LoudBell>();
    EXPECT_EQ(Any(bell).As<std::shared_ptr<Bell>>(), bell);
    EXPECT_THROW(Any(std::make_shared<Bell>()).As<std::shared_ptr<LoudBell>>(), InvalidCastError);
    // An empty Any reads as a null pointer, whereas reading it as a value such as int throws.
    EXPECT_EQ(Any().As<std::shared_ptr<Bell>>(), nullptr);

    const Any weak = Ref<Bell>(bell);
    EXPECT_TRUE(weak.As<Ref<Audible>>());
    bell.reset();
    EXPECT_FALSE(weak.As<Ref<Bell>>());
}

TEST(Guard, RecordsWhatItCatches) {
    Guarded([] { At(std::vector{1, 2}, -1); });
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("index -1")));
}

TEST(Guard, LogsAFaultThatComesAgainOnceAndThenHowOften) {
    using testing::ElementsAre;
    using testing::HasSubstr;
    const LogRecorder log;
    const auto daub = [](int cell) {
        Guarded([&] {
            if (cell % 2) throw std::runtime_error("the picture is missing");
            At(std::vector{1, 2}, 5);
        });
    };
    // Odd cells throw directly, 4 times, and even ones fail in `At`, 3 times. Each kind is logged
    // once at first, which leaves 3 and 2 repeats to be counted.
    for (int cell = 1; cell <= 7; ++cell) daub(cell);
    EXPECT_THAT(Faults::Take(), testing::SizeIs(7)) << "every one is a fault";
    // Where the guard stands, for a plain throw; where it was thrown, for one through `At`.
    EXPECT_THAT(log.lines, ElementsAre("std::runtime_error: the picture is missing",
                                       HasSubstr("out_of_range: index 5 is outside a list of 2 (thrown in")));
    EXPECT_THAT(log.places, ElementsAre(testing::EndsWith(", where it was caught"), testing::Not(HasSubstr("caught"))));

    Faults::LogRepeats();
    EXPECT_THAT(log.lines, testing::SizeIs(4));
    EXPECT_THAT(log.lines, testing::Contains("std::runtime_error: the picture is missing (again, 3 more times)"));
    EXPECT_THAT(log.lines, testing::Contains(testing::EndsWith(") (again, 2 more times)")));
    // This failure is already known, so it only adds to the count. The first LogRepeats reports it
    // as 1 more time, and the second has nothing to add.
    daub(9);
    Faults::LogRepeats();
    Faults::LogRepeats();
    EXPECT_THAT(log.lines, testing::SizeIs(5)) << "nothing came again since the last count";
    EXPECT_THAT(log.lines.back(), HasSubstr("(again, 1 more time)"));
    EXPECT_EQ(log.places.back(), log.places.front());
    Faults::Take();
}

TEST(RandomSource, RepeatsForASeedAndTakesItsDefaultSeedFromTheClock) {
    // The clock must be set before the first draw, which takes its seed from it. The upper digits
    // don't count: 0x7770123 gives the same number as the seed 0x0123.
    WallClock::Set(0x7770123);
    const double unseeded = RandomSource::NextDouble();
    RandomSource::Seed(0x0123);
    EXPECT_EQ(RandomSource::NextDouble(), unseeded);
    EXPECT_NE(RandomSource::NextDouble(), unseeded);
}

}  // namespace
}  // namespace velmor
