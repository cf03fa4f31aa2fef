/*
 * Tests the framework's small helpers: number formats, values attached to a node under a host,
 * files and their digests, component lookup, conversions and counters. Several of these helpers
 * answer a failure with a default and record a fault, so the tests look at the returned value and
 * also at what Faults::Take gives.
 */
#include <fstream>

#include "framework/AppConst.h"
#include "framework/AttachDataExtention.h"
#include "framework/JsonExtend.h"
#include "framework/NumberExtention.h"
#include "framework/PJSwapValue.h"
#include "framework/Util.h"
#include "framework/ui/Axis.h"
#include "platform/widgets/Canvas.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using Attached = AttachDataExtention;
using Number = NumberExtention;

TEST(NumberExtentionTest, GroupsAndAbbreviates) {
    // Decimals are rounded to two places and lose their trailing zeros, so 1230.009 becomes 1,230.
    // Abbreviation starts at 10000 and keeps two places unless the result is whole: 15.50K, but
    // 10K. The unit is chosen before rounding, which is why 999999 gives 1000K and not 1M.
    // Negative numbers are abbreviated only when grouping is off. INT64_MIN is included because it
    // has no positive counterpart in its type.
    const std::pair<std::string, const char*> cases[] = {
        {Number::ToMoneyStr(123456), "123,456"},
        {Number::ToMoneyStr(-123), "-123"},
        {Number::ToMoneyStr(INT64_MIN), "-9,223,372,036,854,775,808"},
        {Number::ToMoneyStr(123456789, '.', 4), "1.2345.6789"},
        {Number::ToMoneyStr(1234, ',', 0), "1234"},
        {Number::ToMoneyStr(1234.5), "1,234.5"},
        {Number::ToMoneyStr(1230.009), "1,230"},
        {Number::ToMoneyStr(1234.996), "1,235"},
        {Number::ToMoneyStr(-0.5), "-0.5"},
        {Number::ToKMBStr(9999), "9,999"},
        {Number::ToKMBStr(9999, false), "9999"},
        {Number::ToKMBStr(10000), "10K"},
        {Number::ToKMBStr(10125), "10.13K"},
        {Number::ToKMBStr(15500), "15.50K"},
        {Number::ToKMBStr(999999), "1000K"},
        {Number::ToKMBStr(1234567), "1.23M"},
        {Number::ToKMBStr(1000000000), "1B"},
        {Number::ToKMBStr(-20000), "-20,000"},
        {Number::ToKMBStr(-20000, false), "-20K"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

using HelpersTest = FrameworkTest;

TEST_F(HelpersTest, AttachedDataBelongsToANodeUnderAHostNode) {
    const Ref<Node> obj = Node::Create("Obj"), host = Node::Create("Host");
    const auto next = [](int value) { return value + 1; };
    // Nothing is stored yet, so the setter gets the default 6 and 7 is stored. The host is given
    // as a component here and as a node further down, and both lead to the same data.
    EXPECT_EQ(Attached::UpdateDataA<int>(obj, host->Add<Canvas>(), next, 6), 7);
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(Attached::HasDataA(obj, Node::Create("Other")));
    EXPECT_FALSE(Attached::HasDataA(host, host));
    // The written-out key reaches the value that UpdateDataA stored, turning 7 into 8, so the
    // calls ending in A are short for this key.
    EXPECT_EQ(Attached::UpdateData<int>(obj, host, "c_d_c_k_a_231", next), 8);

    // The stored value is an int, so asking for a float gives the default and records a fault.
    EXPECT_EQ(Attached::GetDataA(obj, host, 1.5f), 1.5f);
    EXPECT_EQ(Attached::UpdateDataA<int>(
                  obj, host, [](int) -> int { throw std::runtime_error("no"); }, 3),
              3);
    // One fault is for the wrong type and one for the setter that threw. Neither call changed the
    // stored value, which is still 8.
    EXPECT_EQ(Faults::Take().size(), 2u);
    EXPECT_EQ(Attached::GetDataA(obj, host, 0), 8);

    // A stored null counts as a value: it is returned in place of the default until it is removed.
    Attached::AddDataB(obj, host, nullptr);
    EXPECT_FALSE(Attached::GetDataB(obj, host, obj));
    Attached::RemoveDataB(obj, host);
    EXPECT_EQ(Attached::GetDataB(obj, host, obj), obj);
    host->Destroy();
    EXPECT_FALSE(Attached::HasDataA(obj, host));
}

TEST_F(HelpersTest, AStoredNoneReadsAsTheNoneOfTypesThatHaveOne) {
    const Ref<Node> obj = Node::Create("Obj"), host = Node::Create("Host");
    Attached::AddDataA(obj, host, nullptr);
    EXPECT_EQ(Attached::GetDataA<std::string>(obj, host, "default"), "");
    EXPECT_FALSE(Attached::GetDataA<Action>(obj, host, [] {}));
    EXPECT_EQ(Attached::GetDataA<std::optional<int>>(obj, host, 3), std::nullopt);
    // The stored none reaches the setter as an empty text rather than as the default, so the
    // result is just the added mark.
    EXPECT_EQ(Attached::UpdateDataA<std::string>(obj, host, [](const std::string& text) { return text + "!"; }), "!");
    EXPECT_THAT(Faults::Take(), testing::IsEmpty());

    Attached::AddDataA(obj, host, nullptr);
    // An int has no none of its own, so here the default is returned and a fault recorded, unlike
    // for the types above.
    EXPECT_EQ(Attached::GetDataA(obj, host, 5), 5);
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(HelpersTest, AnUpdateWithoutASeterStoresNothing) {
    const Ref<Node> obj = Node::Create("Obj"), host = Node::Create("Host");
    // An empty Callback and a null function pointer are both recognised as no setter. Each call
    // returns the default, records a fault and leaves nothing stored.
    EXPECT_EQ(Attached::UpdateDataA<int>(obj, host, Callback<int(int)>(), 4), 4);
    EXPECT_EQ(Attached::UpdateDataA<int>(obj, host, static_cast<int (*)(int)>(nullptr), 4), 4);
    EXPECT_FALSE(Attached::HasDataA(obj, host));
    EXPECT_EQ(Faults::Take().size(), 2u);
}

TEST_F(HelpersTest, ADestroyedContainerLetsGoOfItsValues) {
    const Ref<Node> obj = Node::Create("Obj"), host = Node::Create("Host");
    Attached::AddDataA(obj, host, 1);
    const DataContaner::Store* store = DataContaner::GetContaner(host, false);
    ASSERT_TRUE(store && !store->empty());
    host->Get<DataContaner>()->Destroy();
    EXPECT_TRUE(store->empty());
    EXPECT_FALSE(Attached::HasDataA(obj, host));
}

TEST_F(HelpersTest, FoldersLieInTheUsersDataFolderUnderTheLowerCasedName) {
    AppConst::AppName = "My Game";
    EXPECT_EQ(AppConst::DataDir(), dataFolder + "/my game/GameData/");
}

TEST_F(HelpersTest, ReadsAndDigestsFiles) {
    const std::string path = dataFolder + "/text";
    // A file that is not there makes GetFileText throw, whereas MD5file answers with an empty
    // text.
    EXPECT_THROW(Util::GetFileText(path), std::runtime_error);
    EXPECT_EQ(Util::MD5file(path), "");
    // The same letter in UTF-8 without and with a byte order mark, and in UTF-16 in both byte
    // orders. The text read is the same each time, but the digest is that of the raw bytes, mark
    // included. The length 4 is given because a zero byte would otherwise end the literal early.
    for (const std::string& stored : {std::string("é"), std::string("\xEF\xBB\xBFé"), std::string("\xFF\xFE\xE9\0", 4),
                                      std::string("\xFE\xFF\0\xE9", 4)}) {
        std::ofstream(path) << stored;
        EXPECT_EQ(Util::GetFileText(path), "é");
        EXPECT_EQ(Util::MD5file(path), Util::Md5String(stored));
    }
    // Opening the file for writing empties it. An empty file still has a digest, which tells it
    // apart from one that is not there.
    std::ofstream{path};
    EXPECT_EQ(Util::MD5file(path), Util::Md5String(""));
}

TEST_F(HelpersTest, FindsAndReplacesComponents) {
    const Ref<Node> root = Build(R"(<Node><Node name="A"><Canvas/></Node><Node name="B"/></Node>)");
    // Peer looks among the siblings, so A is reached from B by way of their common parent.
    const Ref<Node> a = Util::Peer(Util::Child(root, "B"), "A");
    const Ref<Canvas> first = Util::Get<Canvas>(root, "A");
    a->Add<Canvas>();
    // Add replaces instead of adding: both canvases that A already has go, and one new one
    // remains. The reference held in first then counts as null, although the variable itself was
    // not changed.
    const Ref<Canvas> fresh = Util::Add<Canvas>(a);
    EXPECT_TRUE(Util::IsNull(first));
    EXPECT_THAT(a->GetAll<Canvas>(), testing::ElementsAre(fresh));
    EXPECT_FALSE(Util::Get<Canvas>(root, "Missing"));
    EXPECT_FALSE(Util::Get<Canvas>(nullptr, "A"));
    EXPECT_FALSE(Util::Child(nullptr, "A"));
    EXPECT_FALSE(Util::Peer(nullptr, "A"));
    // The root has no parent and therefore no siblings to search.
    EXPECT_FALSE(Util::Peer(root, "A"));
}

TEST(UtilTest, ConvertsTextsAndNumbers) {
    // The part after the last underscore is taken: c from the first, the whole of d, and nothing
    // from the third.
    EXPECT_EQ(Util::Uid("a_b_c") + Util::Uid("d") + Util::Uid("e_"), "cd");
    // Applying it twice adds the prefix only once.
    EXPECT_EQ(Util::GetFilePathToWWWPath(Util::GetFilePathToWWWPath("/a.png")), "file:///a.png");
    // 0.125 lies exactly between two hundredths and goes to the even one, 0.12, not up to 0.13.
    EXPECT_EQ(Util::Float("0.125"), 0.12f);
    EXPECT_EQ(Util::Int({}), 0);
    EXPECT_ANY_THROW(Util::Long("x"));
}

TEST(JsonExtendTest, GivesOnlyValuesOfTheRightKind) {
    const auto data = JsonHelper::DecodeJosn<AnyMap>(R"({"map": {"a": 1}, "list": [1, 2]})");
    EXPECT_TRUE(Require(JsonExtend::GetHashtable(data, "map")).contains("a"));
    // A key that exists but holds the other kind gives null, not a converted value or an
    // exception.
    EXPECT_FALSE(JsonExtend::GetHashtable(data, "list"));
    EXPECT_EQ(JsonExtend::GetArray<int>(data, "list"), (std::vector{1, 2}));
    EXPECT_FALSE(JsonExtend::GetArray<int>(data, "map"));
}

TEST(PJSwapValueTest, CountsByEnumerationAndMember) {
    // A count that was never set starts at 0, so two rounds give 0 + 3 = 3 and 3 + 3 = 6.
    for (int i = 0; i < 2; ++i) PJSwapValue::UpdateNRR(Axis::Y, [](int count) { return count + 3; });
    EXPECT_EQ(PJSwapValue::GetNRR(Axis::Y), 6);
    EXPECT_EQ(PJSwapValue::GetNRR(GameChannel::Google), 0);
    // Reading a count that is not there gave 0 above, and it must not have created an entry.
    EXPECT_FALSE(PJSwapValue::NRRHas(GameChannel::Google));
    PJSwapValue::ClearnNRR();
    EXPECT_FALSE(PJSwapValue::NRRHas(Axis::Y));
}

}  // namespace
}  // namespace velmor
