/*
 * Checks the helpers that stand in for reflection: classes list their handlers, methods and fields
 * in tables, and ObjectHelper finds, filters and calls them at run time. Room provides the tables
 * and SubRoom shows that inherited entries do not count. The remaining tests cover copying fields
 * between records, object pools, enumerations and wild values.
 */
#include "shared/objects/ObjectHelper.h"

namespace velmor {
namespace {

using testing::ElementsAre;

// Declared out of numeric order, so that an index by value differs from one by position.
enum class Suit { Hearts = 5, Clubs = 1, Spades = 9 };
DESCRIBE_ENUM(Suit, "Suit", Hearts, Clubs, Spades)

class Room : public Object {
public:
    static HandlerTable<Room> Handlers() {
        // Two keys mean an inclusive range, so (3, 5) becomes 3, 4, 5 and the reversed pair
        // becomes empty. Three keys are taken as a plain list.
        return {{&Room::OnCode, NetMsgHandlerAttribute(3, 5), LocalMsgHanderAttribute(1), NetMsgHandlerAttribute(5, 3)},
                {&Room::OnAny, NetMsgHandlerAttribute(9, 7, 8)}};
    }
    static NamedMethods<Room> Methods() {
        return {{"Add", &Room::Add}, {"Twice", &Room::Twice}, {"Fill", &Room::Fill}};
    }

    int total = 0;

private:
    void OnCode(int code, int amount) { total = code * amount; }
    static void OnAny() {}
    int Add(int amount) { return total += amount; }
    static int Twice(int value) { return 2 * value; }
    static void Fill(Ref<Room> room, int value) { room->total = value; }
};

// Inherits the static tables by ordinary C++ lookup, yet must be treated as declaring nothing
// itself.
struct SubRoom : Room {};

TEST(ObjectHelperTest, FindsTheHandlersThatAClassItselfDeclares) {
    std::vector<std::vector<int>> keys;
    std::vector<HandlerMethod> methods;
    const auto collect = [&](const HandlerMethod& method, const NetMsgHandlerAttribute& attribute) {
        methods.push_back(method);
        keys.push_back(attribute.Keys);
    };
    // Adds no keys, so the three lists checked below all come from the Room call.
    ObjectHelper::OprationMethsAttribute<SubRoom, NetMsgHandlerAttribute>(collect);
    ObjectHelper::OprationMethsAttribute<Room, NetMsgHandlerAttribute>(collect);
    ASSERT_THAT(keys, ElementsAre(ElementsAre(3, 4, 5), ElementsAre(), ElementsAre(9, 7, 8)));

    Room room;
    MethodInfoAction action(methods[0], &room);
    action.Invoke({3, 4});
    EXPECT_EQ(room.total, 12);
    // Arguments are checked when the call is made: the text cannot become the int that OnCode
    // takes.
    EXPECT_THROW(action.Invoke(3, "four"), InvalidCastError);
}

TEST(ObjectHelperTest, CallsMethodsByName) {
    SubRoom room;
    EXPECT_EQ(ObjectHelper::CallPrivateMethod<Room>(room, "Add", {4}).As<int>(), 4);
    EXPECT_EQ(ObjectHelper::CallStaticMethod<Room>("Twice", {4}).As<int>(), 8);
    // A failed lookup gives an empty result, be it for an unknown name, a static method sought on
    // an object, or a method that only the base declares. A wrong number of arguments throws
    // instead.
    EXPECT_FALSE(ObjectHelper::CallPrivateMethod<Room>(room, "Missing").HasValue());
    EXPECT_FALSE(ObjectHelper::CallPrivateMethod<Room>(room, "Twice", {4}).HasValue());
    EXPECT_FALSE(ObjectHelper::CallPrivateMethod<SubRoom>(room, "Add", {4}).HasValue());
    EXPECT_THROW(ObjectHelper::CallPrivateMethod<Room>(room, "Add"), std::invalid_argument);
    // The third entry, Fill, is static but takes the room as its first parameter, which Run
    // supplies.
    ObjectHelper::Run<Room>(Room::Methods()[2], room, {11});
    EXPECT_EQ(room.total, 11);
}

struct Reply {
    int coins = 5;
    int level = 9;
    std::optional<std::string> name;
    std::shared_ptr<int> gift;
    Any extra;
};
DESCRIBE_RECORD(Reply, (), coins, level, name, gift, extra)

struct Player {
    std::string name = "Ann";
    std::int64_t coins = 0;
    int level = 1;
    std::shared_ptr<int> gift = std::make_shared<int>(3);
    Any extra = 2;
};
DESCRIBE_RECORD(Player, (), name, coins, level, gift, extra)

TEST(ObjectHelperTest, CopiesPresentFieldsByName) {
    Player player;
    // The empty name, gift and extra of the reply are skipped, so the player keeps its own. The
    // predicate holds back level, and coins widens from int to 64 bits.
    ObjectHelper::LCBFN(Reply{}, player, [](std::string_view field) { return field == "level"; });
    EXPECT_EQ(std::tie(player.name, player.coins, player.level), std::tuple("Ann", 5, 1));
    EXPECT_TRUE(player.gift);
    EXPECT_TRUE(player.extra.HasValue());
    Reply narrower;
    // In this direction coins would have to narrow from 64 bits to int.
    EXPECT_THROW(ObjectHelper::LCBFN(player, narrower), InvalidCastError);
}

TEST(ObjectHelperTest, PoolsAreQueuesApartByTypeAndKey) {
    for (int value : {1, 2, 3}) ObjectHelper::PushToPool("k", std::make_shared<int>(value));
    // The ints under "k" are invisible to a request for float, so the factory supplies the 7.
    // Without a factory the result is null.
    EXPECT_EQ(*ObjectHelper::GetFromPool<float>("k", [] { return std::make_shared<float>(7); }), 7);
    EXPECT_FALSE(ObjectHelper::GetFromPool<int>("other"));
    // The oldest comes out first; clearing then drops 2 and 3.
    EXPECT_EQ(*ObjectHelper::GetFromPool<int>("k"), 1);
    ObjectHelper::ClearnPool<int>("k");
    EXPECT_FALSE(ObjectHelper::GetFromPool<int>("k"));
}

TEST(ObjectHelperTest, LooksUpEnumerations) {
    // Sorted by value the enumerators are 1, 5, 9, which puts 5 at index 1.
    EXPECT_EQ(ObjectHelper::EnumIndex<Suit>(5), 1);
    EXPECT_EQ(ObjectHelper::EnumIndex<Suit>(6), -1);
    EXPECT_EQ(ObjectHelper::ParseEnum<Suit>("Spades"), Suit::Spades);
    // Names match by exact case, and a miss gives the value 0, which no enumerator has.
    EXPECT_EQ(ObjectHelper::ParseEnum<Suit>("spades"), Suit{});
}

TEST(ObjectHelperTest, WildValuesStandForOthers) {
    // Each key can stand for the values in its list. IsSuperEqual works both ways and also accepts
    // two wild values that share one, as 8 and 9 share 2.
    const std::map<int, std::vector<int>> wild{{8, {1, 2}}, {9, {2}}, {7, {3}}};
    EXPECT_TRUE(ObjectHelper::IsSuperEqual(1, 8, wild));
    EXPECT_TRUE(ObjectHelper::IsSuperEqual(8, 9, wild));
    EXPECT_FALSE(ObjectHelper::IsSuperEqual(8, 7, wild));
    EXPECT_TRUE(ObjectHelper::IsSuperEqualAngle(8, 1, wild));
    // Here only the first argument may be the wild one.
    EXPECT_FALSE(ObjectHelper::IsSuperEqualAngle(1, 8, wild));
}

}  // namespace
}  // namespace velmor
