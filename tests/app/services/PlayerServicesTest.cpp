/*
 * Checks how a player gets a name and an id, how other players are looked up, which language is
 * chosen and how reminders are remembered. The services keep state between calls, so most tests
 * call them twice and compare. Time is moved by hand: Step() runs frames, in which requests go out
 * and data is stored, and WallClock::Advance() ages cached lookups and reminders.
 */
#include "app/services/MultiLangManager.h"
#include "app/services/NotificationManger.h"
#include "app/services/UserManager.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

using namespace testing;
using PlayerServicesTest = GameTest;

TEST_F(PlayerServicesTest, AGuestIsNamedOnce) {
    UserManager::I().InitPlayer();
    const std::string name = PlayerData::r().Name;
    // The pattern must match the whole name: "G_" and exactly six digits.
    EXPECT_THAT(name, MatchesRegex("G_[0-9]{6}"));
    UserManager::I().InitPlayer();
    EXPECT_EQ(PlayerData::r().Name, name);
}

TEST_F(PlayerServicesTest, OnlyAPlayerWithoutAnIdIsRegistered) {
    std::vector<bool> answers;
    UserManager& users = UserManager::I();
    users.registerCallback = [&](bool ok) { answers.push_back(ok); };
    PlayerData::Clearn();
    PlayerData::w().GameId = "";
    // Four replies but three answers. The first has no player and the second is no JSON, so both
    // fail; the third registers "7". The fourth finds a player who has an id and is ignored,
    // without a callback.
    for (const char* reply :
         {R"({"SC":1})", "<html>", R"({"SC":1,"A":{"GameId":"7","Name":"Ann"}})", R"({"SC":1,"A":{"GameId":"8"}})"}) {
        users.OnRegiserCallback(true, reply);
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    Step(2);
    // Drops the player in memory, so the next read has to load the stored one.
    PlayerData::Set(nullptr);
    EXPECT_EQ(PlayerData::r().GameId, "7") << "and it has been stored";
}

TEST_F(PlayerServicesTest, LookupsWaitForADeliveryAndThenUseTheCache) {
    UserManager& users = UserManager::I();
    std::string heard;
    const UserManager::InfoCallback note = [&](const UserBaseInfo& info) { heard += info.Name; };
    // This callback waits for the same id as the next one. Its exception must not keep the next
    // from being called; it is recorded as a fault instead.
    users.BaseInfo("1", [](const UserBaseInfo&) { throw std::runtime_error("a faulty row"); });
    users.BaseInfo("1", note);
    // Two lookups of one id make a single request, which goes out in the steps below.
    EXPECT_THAT(users.detailRequesCache, ElementsAre("1"));
    Step(5);
    EXPECT_THAT(users.detailRequesCache, IsEmpty());

    users.OnGetPlayerBaseInfo(true, R"({"SC":1,"A":[{"GameId":"1","Name":"Ann"},{"GameId":"2","Name":"Bo"}]})");
    EXPECT_THAT(Faults::Take(), SizeIs(1));
    // Nobody had asked for "2", but the delivery put it in the cache, so the callback runs at
    // once.
    users.BaseInfo("2", note);
    EXPECT_EQ(heard, "AnnBo");

    // Just over an hour makes the cached entry too old. The lookup waits for a new delivery, and
    // heard stays as it was.
    WallClock::Advance(3601);
    Step(5);
    users.BaseInfo("2", note);
    EXPECT_EQ(heard, "AnnBo");
}

TEST_F(PlayerServicesTest, TheLanguageIsTheStoredOneOrTheSystems) {
    struct Case {
        const char* culture;
        int stored, expected;
    };
    DeviceInfo::Current().profile = DeviceProfile::Desktop;
    // Here -1 stands for no stored choice, so the culture decides, and 0 results for one that is
    // not matched, such as "zh" without a region. A stored 5 outweighs the German system, while 15
    // is out of range and gives way to it.
    for (const Case c : {Case{"pt-BR", -1, 12},
                         {"zh-CN", -1, 1},
                         {"zh-TW", -1, 2},
                         {"zh", -1, 0},
                         {"zh-Hans-CN", -1, 0},
                         {"nl-NL", -1, 0},
                         {"de-DE", 5, 5},
                         {"de-DE", 15, 7}}) {
        DeviceInfo::Current().culture = c.culture;
        MultiLangManager::SetNowLanguageType(c.stored);
        MultiLangManager::I().OutInit();
        EXPECT_EQ(MultiLangManager::I().langType, c.expected) << c.culture;
    }
}

TEST_F(PlayerServicesTest, RemindersAreRememberedUntilTheyAreDue) {
    using Reminders = NotificationManger;
    Reminders::AddNotiEvent(100, Reminders::SpecilBounds, "soon");
    Reminders::AddNotiEvent(500, Reminders::SpecilBounds, "later");
    WallClock::Advance(30);
    // After 30 seconds the first reminder is due in 70. One of the same kind in 79 seconds is 9
    // away and counts as a repeat; in 80 seconds it is 10 away and does not. Another kind never
    // clashes with it.
    EXPECT_TRUE(Reminders::CheckNowEventIsRepeat(79, Reminders::SpecilBounds));
    EXPECT_FALSE(Reminders::CheckNowEventIsRepeat(80, Reminders::SpecilBounds));
    EXPECT_FALSE(Reminders::CheckNowEventIsRepeat(70, Reminders::DaliySpin));

    // 101 seconds in all: the first reminder, due at 100, is past, and the second is not.
    WallClock::Advance(71);
    Reminders::I();
    EXPECT_THAT(Reminders::notificationData(), AllOf(HasSubstr("later"), Not(HasSubstr("soon"))));
    Reminders::I().RemoveAllNotifiCation();
    EXPECT_EQ(Reminders::notificationData(), "");
}

TEST_F(PlayerServicesTest, ADamagedRecordOfRemindersIsKeptAsideAndBeginsAnew) {
    using Reminders = NotificationManger;
    // The first text comes again at the end. Different texts are kept under numbered keys, but one
    // that is already kept is not stored twice, so no third key appears.
    for (const char* damaged : {"[{", R"([{"type":"one"}])", "[{"}) {
        Reminders::SetNotificationData(damaged);
        // The lookup reads the record, finds it damaged, sets it aside and leaves an empty one.
        EXPECT_FALSE(Reminders::CheckNowEventIsRepeat(70, Reminders::SpecilBounds));
        EXPECT_EQ(Reminders::notificationData(), "");
    }
    EXPECT_EQ(Preferences::GetString("notiManagerDataKey.damaged"), "[{");
    EXPECT_EQ(Preferences::GetString("notiManagerDataKey.2.damaged"), R"([{"type":"one"}])");
    EXPECT_FALSE(Preferences::HasKey("notiManagerDataKey.3.damaged"));
}

}  // namespace
}  // namespace velmor
