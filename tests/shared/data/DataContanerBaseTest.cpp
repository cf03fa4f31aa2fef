/*
 * Checks a container that holds values in lettered slots and under names. Reads, updates and
 * cloning are each followed by a look at what remained stored, also after a failure.
 */
#include "shared/data/DataContanerBase.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

// The using-declaration makes CloneTo callable from the tests.
struct Container : DataContanerBase {
    using DataContanerBase::CloneTo;
};
using SharedList = std::shared_ptr<std::vector<int>>;

TEST(DataContanerBaseTest, StoresADefaultOnlyWhenAsked) {
    Container data;
    EXPECT_EQ(data.GetA(5), 5);
    EXPECT_FALSE(data.HasA());
    data.GetA(5, true);
    EXPECT_EQ(data.GetA(9), 5);
    // The type of the default selects the type to read, so a bool cannot fetch the stored int.
    EXPECT_THROW(data.GetA(false), InvalidCastError);
    data.RemoveA();
    EXPECT_EQ(data.GetA(9), 9);

    data.SetH(SharedList());
    EXPECT_EQ(data.GetH(std::make_shared<std::vector<int>>()), nullptr) << "a stored none is a value";
}

TEST(DataContanerBaseTest, AFailedUpdateKeepsTheValue) {
    Container data;
    EXPECT_EQ(data.UpdateC([](int value) { return value + 1; }, 10), 11);
    EXPECT_ANY_THROW(data.UpdateC([](int) -> int { throw std::runtime_error("no"); }, 0));
    EXPECT_EQ(data.GetC<int>(), 11);
}

TEST(DataContanerBaseTest, ClonesSlotsAndThenNamesInOrderUpToAClash) {
    Container source;
    const auto list = std::make_shared<std::vector<int>>();
    source.SetB(list);
    for (const char* name : {"z", "taken", "a"}) source.Add(name, 1);
    Container target;
    target.SetA(1);
    target.Set("taken", 2);

    // The clash comes after the slots and "z" were copied and before "a", and the target's own
    // first slot has been cleared because the source's is empty.
    EXPECT_THROW(source.CloneTo(&target), std::invalid_argument);
    source.RemoveAll();
    EXPECT_FALSE(source.HasB() || source.ContainsKey("z"));
    EXPECT_FALSE(target.HasA());
    EXPECT_EQ(target.GetB<SharedList>(), list);
    EXPECT_THAT(target.Entries(), testing::ElementsAre(testing::Key("taken"), testing::Key("z")));
    EXPECT_EQ(target.GetValue("taken", 0), 2);
}

}  // namespace
}  // namespace velmor
