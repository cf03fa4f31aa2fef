/*
 * Exercises the loop, fold and guarded-call helpers by recording what their callbacks see. The
 * loops must visit both ends in either direction, and a throwing callback must reach a single
 * handler.
 */
#include "shared/objects/FunHelper.h"

#include "shared/core/Guard.h"

namespace velmor {
namespace {

using testing::ElementsAre;

TEST(FunHelperTest, RangesIncludeBothEndsAndRunEitherWay) {
    const auto walk = [](int start, int end) {
        std::vector<int> seen;
        FunHelper::Do(start, end, [&](int i) { seen.push_back(i); });
        return seen;
    };
    EXPECT_THAT(walk(3, 3), ElementsAre(3));
    EXPECT_THAT(walk(0, -1), ElementsAre(0, -1));
    // Stepping past INT_MAX before testing for the end would overflow.
    EXPECT_THAT(walk(INT_MAX - 1, INT_MAX), ElementsAre(INT_MAX - 1, INT_MAX));

    std::vector<int> pairs;
    // The second index runs down inside the first. Returning false at 11 stops both loops and
    // makes Do return false; a full run returns true.
    EXPECT_FALSE(FunHelper::Do(0, 2, 2, 0, [&](int i, int j) { return pairs.emplace_back(10 * i + j) != 11; }));
    EXPECT_THAT(pairs, ElementsAre(2, 1, 0, 12, 11));
    EXPECT_TRUE(FunHelper::Do(0, 4, [](int) { return true; }));
}

TEST(FunHelperTest, CountsGiveListsAndFolds) {
    const auto square = [](int i) { return i * i; };
    const auto append = [](int digits, int i) { return 10 * digits + i; };
    EXPECT_THAT(FunHelper::Do(square, 3), ElementsAre(0, 1, 4));
    EXPECT_THAT(FunHelper::Do(square, -2), ElementsAre());
    // The fold starts from 9: 90, 901, 9012.
    EXPECT_EQ(FunHelper::Do(append, 3, 9), 9012);
    EXPECT_EQ(FunHelper::Do(append, 0, 9), 9);
    EXPECT_EQ(FunHelper::Do(3, 1, append, 9), 9321);
}

TEST(FunHelperTest, AFailureGoesToOneHandlerAtMost) {
    const Callback<int(int, int)> divide = [](int a, int b) { return b ? a / b : throw std::domain_error("zero"); };
    std::string heard;
    EXPECT_EQ(FunHelper::SafeInvoke(divide, 6, 2), 3);
    EXPECT_EQ(FunHelper::SafeInvoke(divide, 6, 0), 0);

    FunHelper::ExceptionHander = [&](const std::exception&) { heard += "shared "; };
    // A handler passed with the call replaces the shared one.
    FunHelper::SafeInvoke(divide, 6, 0, [&](const std::exception&) { heard += "own "; });
    EXPECT_EQ(FunHelper::Try<int>([&] { return divide(6, 0); }, 7), 7);
    // Having no function is not a failure: the result is 0 instead of the fallback 7, and no
    // handler hears of it.
    EXPECT_EQ(FunHelper::Try<int>({}, 7), 0);
    EXPECT_EQ(heard, "own shared ");

    EXPECT_THROW(FunHelper::SafeInvoke(divide, 6, 0, [](const std::exception&) { throw std::range_error("handler"); }),
                 std::range_error);
    // One record for each of the four divisions by zero, whether or not a handler was there.
    EXPECT_EQ(Faults::Take().size(), 4u);
}

}  // namespace
}  // namespace velmor
