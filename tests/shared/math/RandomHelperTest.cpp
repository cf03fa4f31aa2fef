/*
 * Replaces the random source with a fixed draw, so that results which are normally random can be
 * written down exactly. Only the splitting test uses real, seeded draws, and it checks bounds
 * instead of values.
 */
#include "shared/math/RandomHelper.h"

#include <gmock/gmock.h>

#include <numeric>

#include "shared/core/RandomSource.h"

namespace velmor {
namespace {

using testing::ElementsAre;

struct RandomHelperTest : testing::Test {
    RandomHelperTest() { RandomSource::Seed(1); }
    // Removes the fixed draw so that it cannot reach later tests.
    ~RandomHelperTest() override { RandomSource::Replace({}); }
    static void AlwaysDraw(double value) {
        RandomSource::Replace([value] { return value; });
    }
};

TEST_F(RandomHelperTest, TruncatesTowardZero) {
    struct Case {
        double draw;
        int min, max, expected;
    };
    // Truncation applies to min + draw * (max - min). For -5 to 0 a draw of 0.01 gives -4.95,
    // hence -4, and 0.99 gives -0.05, hence the upper end itself.
    for (const Case c : {Case{0, 1, 76, 1}, {0.9999, 1, 76, 75}, {0.5, 3, 3, 3}, {0.01, -5, 0, -4}, {0.99, -5, 0, 0}}) {
        AlwaysDraw(c.draw);
        EXPECT_EQ(RandomHelper::Random(c.min, c.max), c.expected) << c.draw;
    }
}

TEST_F(RandomHelperTest, SplitsASumWithinItsBounds) {
    for (int run = 0; run < 200; ++run) {
        const auto parts = RandomHelper::Alloc(20, 4, 7, 2).value();
        ASSERT_EQ(std::reduce(parts.begin(), parts.end()), 20);
        ASSERT_THAT(parts, testing::Each(testing::AllOf(testing::Ge(2), testing::Le(7))));
    }
    EXPECT_FALSE(RandomHelper::Alloc(2, 3));
    // Two parts of at most 4 reach only 8, so no split exists.
    EXPECT_FALSE(RandomHelper::Alloc(10, 2, 4));
    EXPECT_TRUE(RandomHelper::Alloc(2'000'000'000, 2));
}

TEST_F(RandomHelperTest, DrawsSwapPartnersFromTheWholeRange) {
    AlwaysDraw(0);
    // Index 0 is left alone. With draw 0 each later position swaps with index 1: 2,3,4 becomes
    // 3,2,4 and then 4,2,3.
    EXPECT_THAT(RandomHelper::Confuse(std::vector{1, 2, 3, 4}, 1), ElementsAre(1, 4, 2, 3));
    EXPECT_THAT(RandomHelper::Confuse(std::vector{true, false}), ElementsAre(false, true));
    // The values are distinct and exclude the upper end, so 5 to 8 offers three and a request for
    // four fails.
    EXPECT_THAT(RandomHelper::Create(2, 5, 8).value(), ElementsAre(7, 5));
    EXPECT_FALSE(RandomHelper::Create(4, 5, 8));
    EXPECT_THAT(RandomHelper::RandomGet(std::vector{1, 2, 3}, 2), ElementsAre(2, 1));
    EXPECT_THAT(RandomHelper::RandomGet(std::vector{1, 2, 3}, 3), ElementsAre(1, 2, 3));
}

TEST_F(RandomHelperTest, PicksByWeightOrTakesAnItemOut) {
    const auto itself = [](int weight) { return weight; };
    std::vector weights{0, 1, 3};
    // The draw is scaled by the total, 4, and the first running sum (0, 1, 4) that reaches it
    // wins. So 0.25 still gives index 1, and 0.26, or 1.04, gives index 2.
    for (const auto& [draw, index] : {std::pair{0.0, 0}, {0.25, 1}, {0.26, 2}}) {
        AlwaysDraw(draw);
        EXPECT_EQ(RandomHelper::GetIndexByWeight(weights, itself), index);
    }
    EXPECT_ANY_THROW(RandomHelper::GetByWeight(std::vector<int>(), itself));
    AlwaysDraw(0.5);
    EXPECT_EQ(RandomHelper::RandomGet(weights, true), 1);
    EXPECT_THAT(weights, ElementsAre(0, 3));
}

}  // namespace
}  // namespace velmor
