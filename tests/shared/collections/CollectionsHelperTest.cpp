/*
 * Pins down the results of the collection helpers and of CTuple, edge cases included: ties, empty
 * lists, short rows, ranges past the end and values of another type. Each test feeds small literal
 * lists or maps and compares the whole result. Several calls change the list they are given, so
 * the later expectations in a test depend on the earlier ones.
 */
#include "shared/collections/CollectionsHelper.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "shared/collections/CTuple.h"
#include "shared/core/Callback.h"

namespace velmor {
namespace {

using Helper = CollectionsHelper;
using Ints = std::vector<int>;
using Rows = std::vector<Ints>;

// Callbacks receive the index first; it is ignored here.
bool IsEven(int, int item) {
    return item % 2 == 0;
}

TEST(CollectionsHelper, AWalkFollowsAListThatGrows) {
    std::vector<std::string> list{"a text too long to be stored inline"};
    Helper::Operation(list, [&](int index, const std::string& item) {
        // Each of the first 20 items adds one, which makes 21. Growing may move the vector's
        // storage, yet `item` must still be readable afterwards.
        if (index < 20) list.push_back("x");
        EXPECT_FALSE(item.empty());
    });
    EXPECT_EQ(list.size(), 21u);

    Ints seen;
    // The callback's result says whether to go on: 2 is recorded, returns false, and 3 is not
    // visited.
    Helper::BreakOperation(Ints{1, 2, 3}, [&](int, int item) { return seen.push_back(item), item < 2; });
    EXPECT_EQ(seen, (Ints{1, 2}));
    EXPECT_EQ(Helper::GetCount(seen, IsEven), 1);
    EXPECT_EQ(Helper::GetCount(seen, Callback<bool(int, int)>()), 0);
}

TEST(CollectionsHelper, PicksItemsOrTheDefault) {
    Ints list{1, 2, 3, 4, 5};
    EXPECT_EQ(Helper::First(list, IsEven), 2);
    EXPECT_EQ(Helper::Last(list, IsEven), 4);
    EXPECT_EQ(Helper::Last(Ints{1, 3}, IsEven), 0);
    // Adds the items at index 1 and 2, 2 + 3.
    EXPECT_EQ(Helper::Sum(list, std::plus<>(), 1, 2), 5);
    EXPECT_THROW(Helper::Sum(list, std::plus<>(), 1), std::out_of_range);
    // A range that runs past the end is cut short, an empty one gives an empty list, and one that
    // starts at the end gives no list at all.
    EXPECT_EQ(Helper::GetRange(list, 3, 9), (Ints{4, 5}));
    EXPECT_EQ(Helper::GetRange(list, 2, 2), Ints{});
    EXPECT_EQ(Helper::GetRange(list, 5, 6), std::nullopt);
    // With `true` the items are also taken out of the list, so PopHead below finds 3. Asking for 9
    // takes the last two, and PopTail on the empty list returns the default.
    EXPECT_EQ(Helper::GetByCount(list, 2, true), (Ints{1, 2}));
    EXPECT_EQ(Helper::PopHead(list), 3);
    EXPECT_EQ(Helper::GetByCount(list, 9, true), (Ints{4, 5}));
    EXPECT_EQ(Helper::PopTail(list), 0);
}

TEST(CollectionsHelper, TheComparisonSettlesTiesForTheMaximum) {
    const Ints list{3, 9, 9, 1};
    // The callback decides whether the item replaces the best so far: `<` keeps the first 9, `<=`
    // moves on to the later one.
    EXPECT_EQ(Helper::MaxIndex(list, [](int best, int, int item) { return best < item; }), 1);
    EXPECT_EQ(Helper::MaxIndex(list, [](int best, int, int item) { return best <= item; }), 2);
    EXPECT_EQ(Helper::MaxIndex(Ints{}, [](int, int, int) { return true; }), -1);
    EXPECT_EQ(Helper::Max(list, [](int best, int item) { return best > item; }), 1);
}

TEST(CollectionsHelper, RemovalLeavesADefinedOrder) {
    Ints list{1, 2, 3, 4, 5};
    Helper::RemoveBy(list, IsEven);
    // The last item fills the gap: 5 takes the place of 2, then 4 drops off the end. Callers can't
    // count on the original order.
    EXPECT_EQ(list, (Ints{1, 5, 3}));
    list = {1, 1, 2, 1, 3};
    Helper::DistinctList(list, std::equal_to<>());
    EXPECT_EQ(list, (Ints{1, 3, 2}));
    Helper::Remove(list, {3, 7});
    EXPECT_EQ(list, (Ints{1, 2}));
}

TEST(CollectionsHelper, RemovingFromAnArrayLeavesItUntouched) {
    std::array array{1, 2, 3, 2, 4};
    // An array can't shrink, so the rest is returned as a new list, here in its original order.
    EXPECT_EQ(Helper::RemoveAll(array, [](int item) { return item == 2; }), (Ints{1, 3, 4}));
    EXPECT_EQ(Helper::Remove(array, Ints{1, 2}), (Ints{3, 4}));
    EXPECT_EQ(array, (std::array{1, 2, 3, 2, 4}));
}

TEST(CollectionsHelper, SortsUnstablyButAlwaysTheSameWay) {
    Ints list{21, 22, 11, 23, 12};
    Helper::MySort(list, [](int pivot, int item) { return item / 10 < pivot / 10; });
    // Only the tens are compared, so 11 and 12 are equal, and yet 12 comes out first. The exact
    // order is fixed here so that a change of algorithm shows.
    EXPECT_EQ(list, (Ints{12, 11, 21, 22, 23}));

    std::vector flags{true, false, true, false};
    // `<=` is also true for equal items, which std::sort would not allow; this sort has to cope
    // with it.
    Helper::MySort(flags, [](bool pivot, bool item) { return item <= pivot; });
    EXPECT_EQ(flags, (std::vector{false, false, true, true}));
}

TEST(CollectionsHelper, ReshapesAndCompares) {
    const Rows rows{{4}, {1, 2, 3}, {5, 6}};
    // Short rows are skipped in the list form and padded with 0 in the array form.
    EXPECT_EQ(Helper::TransposeList(rows), (Rows{{4, 1, 5}, {2, 6}, {3}}));
    EXPECT_EQ(Helper::TransposeArray(rows), (Rows{{4, 1, 5}, {0, 2, 6}, {0, 3, 0}}));
    EXPECT_EQ(Helper::ListToString(Helper::Combine(rows)), "4,1,2,3,5,6");
    EXPECT_EQ(Helper::MyConvert(rows, [](int index, const Ints& row) { return index + row[0]; }), (Ints{4, 2, 7}));
    EXPECT_EQ(Helper::MyClone(rows[1], [](int item) { return -item; }), (Ints{-1, -2, -3}));
    EXPECT_EQ(Helper::Gather(Ints{1, 2, 3, 4}, IsEven), (OrderedMap<bool, Ints>{{false, {1, 3}}, {true, {2, 4}}}));
    // The result follows the order of the second list and holds each value once.
    EXPECT_EQ(Helper::GetIntersectAB(Ints{1, 2, 2}, Ints{3, 2, 1}), (Ints{2, 1}));
    EXPECT_FALSE(Helper::IntersectAB(rows[0], rows[1]));
    EXPECT_FALSE(Helper::HaveRepeat(rows[1]));
    EXPECT_TRUE(Helper::HaveRepeat(Ints{1, 2, 1}));
}

TEST(CollectionsHelper, TypedDictionaries) {
    std::map<int, std::int64_t> counts;
    // The default is returned without being stored unless the last argument is true. Update treats
    // the missing key 2 as 0 and stores 1.
    EXPECT_EQ(Helper::GetValue(counts, 1, 5), 5);
    EXPECT_TRUE(counts.empty());
    Helper::GetValue(counts, 1, 5, true);
    Helper::Update(counts, 2, [](std::int64_t count) { return count + 1; });
    // The missing key 3 is left out, and the others come in the order asked for.
    EXPECT_EQ(Helper::GetValues(counts, {2, 3, 1}), (std::vector<std::int64_t>{1, 5}));
    EXPECT_EQ(Helper::RemoveAll(counts, [](const auto& entry) { return entry.second > 1; }), 1);
    EXPECT_FALSE(counts.contains(1));
}

TEST(CollectionsHelper, UntypedReadsInsistOnTheTypeWhileGettersConvert) {
    AnyMap data{{"int", 1},       {"half", 2.5}, {"more", 3.5f}, {"text", " 12 "},
                {"flag", "TRUE"}, {"none", {}},  {"big", 1e10}};
    EXPECT_FALSE(Helper::Set(data, "", 1).contains(""));
    EXPECT_EQ(Helper::UpdateValue(
                  data, "int", [](int value) { return value + 1; }, 0),
              2);
    EXPECT_THROW(Helper::GetValue(data, "int", 0.f), InvalidCastError);
    EXPECT_THROW(Helper::GetValue(data, "none", 0), InvalidCastError);

    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Helper::GetInt(data, "half"), 2);
    EXPECT_EQ(Helper::GetInt(data, "more"), 4);
    EXPECT_EQ(Helper::GetLong(data, "text"), 12);
    // The key is present with an empty value, which converts to 0; the default serves only for an
    // absent key.
    EXPECT_EQ(Helper::GetInt(data, "none", 7), 0);
    EXPECT_EQ(Helper::GetFloat(data, "absent", 7), 7);
    EXPECT_TRUE(Helper::GetBool(data, "flag"));
    EXPECT_THROW(Helper::GetInt(data, "big"), std::overflow_error);
    EXPECT_THROW(Helper::GetDouble(data, "flag"), InvalidCastError);
    // A number is not turned into text, and the default does not stand in for it either.
    EXPECT_EQ(Helper::GetString(data, "int", "default"), std::nullopt);
}

TEST(CTuple, CopiesShareTheirFields) {
    const auto tuple = CTuple<>::Create(5, "x");
    const auto copy = Any(tuple).As<CTuple<int, std::string>>();
    copy->A = 6;
    EXPECT_EQ(tuple->A, 6);
    EXPECT_TRUE(tuple == copy);
    // Equality goes by the shared fields themselves: another tuple with the same values is not
    // equal.
    EXPECT_FALSE(tuple == CTuple<>::Create(6, "x"));
}

TEST(CTuple, DeBoxChecksTheList) {
    using Pair = CTuple<Ref<Object>, int>;
    const Pair pair = Pair::DeBox(AnyList{nullptr, 2, "ignored"});
    // A null item becomes an empty reference, and items beyond the tuple's two are ignored.
    // Something that is not a list gives an empty tuple, but a wrong type or a list that is too
    // short throws.
    EXPECT_FALSE(pair->A);
    EXPECT_EQ(pair->B, 2);
    EXPECT_FALSE(Pair::DeBox(2));
    EXPECT_THROW(Pair::DeBox(AnyList{nullptr, 2.f}), InvalidCastError);
    EXPECT_THROW(Pair::DeBox(AnyList(1)), std::out_of_range);
}

}  // namespace
}  // namespace velmor
