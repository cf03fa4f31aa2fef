/*
 * Fixes the JSON text that records are stored as, and how forgiving reading is. DESCRIBE_RECORD
 * names the fields of a struct, and JsonHelper uses that list to write and read them. Most tests
 * send a value to text and back, or compare with a literal text. The later ones cover untyped
 * values, types looked up by name, malformed input and the MessageItem envelope.
 */
#include "shared/json/JsonHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "shared/net/MessageItem.h"
#include "shared/tables/ItemType.h"
#include "shared/tables/TypeRegistry.h"
#include "support/TimeZone.h"

namespace velmor {
namespace {

struct Stock {
    ItemType Type = ItemType::None;
    int Count = 0;
};
// The order of this list is the order of the keys in the text.
DESCRIBE_RECORD(Stock, (), Type, Count)

struct Save {
    // Defaults that differ from zero let the tests tell a field that was left alone from one that
    // was reset.
    std::int64_t Coins = 2000;
    float Scroll = 0;
    bool IsInit = false;
    std::string Name = "guest";
    std::optional<std::string> Email;
    DateTime Never, Utc, Local;
    std::set<int> Levels{1, 2};
    OrderedMap<int, int> Guide;
    std::optional<std::vector<Stock>> Powers;
    std::shared_ptr<Stock> Gift;

    // Left out of the description below, so it is never stored. It counts the EndInit calls, of
    // which reading makes one per record.
    int timesInitialised = 0;
    void EndInit() { ++timesInitialised; }
};
DESCRIBE_RECORD(Save, (), Coins, Scroll, IsInit, Name, Email, Never, Utc, Local, Levels, Guide, Powers, Gift)

constexpr std::string_view StoredSave =
    R"({"Coins":9007199254740993,"Scroll":0.0,"IsInit":false,"Name":"Zoë \"Z\"\n","Email":null,)"
    R"("Never":"0001-01-01T00:00:00","Utc":"2024-02-29T23:00:10.25Z","Local":"2024-03-01T04:30:10.2500001+05:30",)"
    R"("Levels":[1,2],"Guide":{"7":1,"-3":0},"Powers":[{"Type":12,"Count":2}],"Gift":null})";

TEST(JsonHelper, ARecordHasItsStoredFormAndReadsBack) {
    // Supplies the +05:30 offset in the stored Local time, which turns 23:00 on 29 February into
    // 04:30 on 1 March.
    const TimeZone zone(TimeZone::India);
    // 2^53 + 1 is the first whole number that a double cannot hold, so a detour through double
    // would change Coins. Guide keeps 7 ahead of -3, its insertion order.
    Save save{.Coins = (1LL << 53) + 1, .Name = "Zoë \"Z\"\n", .Guide = {{7, 1}, {-3, 0}}};
    save.Utc = DateTime(2024, 2, 29, 23, 0, 10, DateTimeKind::Utc).AddSeconds(0.25);
    // One extra tick of 100 ns needs all seven decimals, 10.2500001, whereas Utc is written
    // without trailing zeros as 10.25.
    save.Local = save.Utc.ToLocalTime() + TimeSpan(1);
    save.Powers = {{ItemType::CoinTool, 2}};
    EXPECT_EQ(JsonHelper::ToJson(save), StoredSave);
    EXPECT_EQ(JsonHelper::ToJson(JsonHelper::DecodeJosn<Save>(StoredSave)), StoredSave);
}

TEST(JsonHelper, ReadingKeepsDefaultsReplacesListsAndForgivesCase) {
    // Keys match in any case and the later one wins, so Coins ends as 5, read from a quoted
    // number. A null string becomes empty instead of keeping "guest", the list replaces {1,2}, the
    // unknown key is skipped, and an enumerator may be given by name.
    constexpr auto Text = R"({"coins":1,"Coins":"5","name":null,"LEVELS":[3,3],"Unknown":[{}],"Gift":{"Type":"Xp"}})";
    const auto save = JsonHelper::DecodeJosn<std::shared_ptr<Save>>(Text);
    EXPECT_EQ(save->Coins, 5);
    EXPECT_EQ(save->Name, "");
    EXPECT_EQ(save->Levels, std::set{3});
    EXPECT_EQ(save->Gift->Type, ItemType::Xp);
    EXPECT_FALSE(save->Powers);
    EXPECT_EQ(save->timesInitialised, 1);
    EXPECT_NE(JsonHelper::Clone(save)->Gift, save->Gift);

    // Returns the fields it found, in their declared spelling, and leaves the others as they were.
    EXPECT_EQ(JsonHelper::PopulateObject(R"({"isinit":true})", *save), std::vector<std::string>{"IsInit"});
    EXPECT_TRUE(save->IsInit);
    EXPECT_EQ(save->Coins, 5);
}

TEST(JsonHelper, AbsenceIsTheEmptyText) {
    EXPECT_EQ(JsonHelper::ToJson(std::shared_ptr<Save>()), "");
    EXPECT_FALSE(JsonHelper::DecodeJosn<std::optional<Save>>("null"));
    EXPECT_FALSE(JsonHelper::FromBytes<std::shared_ptr<Save>>({}));
}

TEST(JsonHelper, FloatsAreShortAndAlwaysReadBack) {
    const std::vector<float> numbers{0.1f, -3, 1e-20f, -INFINITY};
    // 0.1f is written with the fewest digits that read back as the same float, -3 keeps a decimal
    // part, and infinity is quoted because JSON has no number for it.
    EXPECT_EQ(JsonHelper::ToJson(numbers), R"([0.1,-3.0,1e-20,"-Infinity"])");
    EXPECT_EQ(JsonHelper::Clone(numbers), numbers);
    // NaN is unequal to itself, so it cannot join the comparison above.
    EXPECT_TRUE(std::isnan(JsonHelper::Clone(NAN)));
}

TEST(JsonHelper, UntypedValuesKeepTheirOrderAndKinds) {
    constexpr auto Text = R"({"z":1,"a":[1.5,true,null,"x"],"m":{}})";
    const auto map = JsonHelper::DecodeJosn<AnyMap>(Text);
    EXPECT_EQ(map.at("z").As<std::int64_t>(), 1);
    EXPECT_EQ(JsonHelper::ToJson(map), Text);
    // An untyped value holding a Stock is refused, even though Stock is a described record.
    EXPECT_THROW(JsonHelper::ToJson(Any(Stock{})), JsonError);
}

TEST(JsonHelper, ReadsATypeFoundByName) {
    TypeRegistry::Register<Stock>("Shop");
    // The lookup key is the registered prefix, a dot and the type's own name.
    const RuntimeType& type = TypeRegistry::Get("Shop." + RuntimeType::Of<Stock>().name);
    EXPECT_EQ(JsonHelper::DecodeJosn(R"({"Count":3})", type).As<Stock>().Count, 3);
    EXPECT_FALSE(JsonHelper::FromBytes(type, {}).HasValue());
}

TEST(JsonHelper, BadTextThrows) {
    // No proper prefix of the text has the final brace, so each must fail.
    for (std::size_t length = 1; length < StoredSave.size(); ++length) {
        EXPECT_THROW(JsonHelper::DecodeJosn<Save>(StoredSave.substr(0, length)), JsonError) << length;
    }
    // The two long numbers are one above the largest 64-bit and 32-bit signed values, and 2023 had
    // no 29 February. Null is refused for a number, though a string accepts it.
    for (const char* text : {"[]", "{} x", R"({"Coins":null})", R"({"Coins":"many"})",
                             R"({"Coins":9223372036854775808})", R"({"Levels":[2147483648]})", R"({"Levels":{}})",
                             R"({"Name":[]})", R"({"Guide":{"x":1}})", R"({"Utc":"2023-02-29"})"}) {
        EXPECT_THROW(JsonHelper::DecodeJosn<Save>(text), JsonError) << text;
    }
    // These brackets balance, so it is the nesting depth that is refused.
    EXPECT_THROW(JsonHelper::DecodeJosn<Any>(std::string(100'000, '[') + std::string(100'000, ']')), JsonError);
}

TEST(MessageItem, OneTextReadsWithOrWithoutItsPayload) {
    const std::string text = JsonHelper::ToJson(MessageItem::Create(1, Stock{ItemType::Coin, 3}, true));
    EXPECT_EQ(text, R"({"SC":1,"EC":0,"EM":null,"A":{"Type":1,"Count":3},"B":true})");
    EXPECT_EQ(JsonHelper::DecodeJosn<MessageItem>(text).SC, 1);
    EXPECT_EQ(JsonHelper::DecodeJosn<MessageItemOf<Stock>>(text).A.Count, 3);
    // A and B are left out here, whereas the EM of the first text is written as null.
    EXPECT_EQ(JsonHelper::ToJson(MessageItem::CreateError(0, 7, "no")), R"({"SC":0,"EC":7,"EM":"no"})");
}

}  // namespace
}  // namespace velmor
