/*
 * Changes the player's coins, diamonds, powers, experience and VIP points through PDM, then
 * compares both the stored values and the messages sent. The fixture registers itself with
 * MessageManger and turns each message it handles into a line of text. Tests read those lines
 * through Heard, which also empties the list, so each call covers only what came since the one
 * before.
 */
#include <climits>

#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerGD.h"
#include "framework/MessageManger.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

using namespace testing;
using enum ItemType;

struct EconomyTest : GameTest, Object {
    EconomyTest() { MessageManger::I().AddEvent(this); }

    static HandlerTable<EconomyTest> Handlers() {
        using Id = ProjectMessage;
        return {{&EconomyTest::OnMessage,
                 LocalMsgHanderAttribute(Id::CoinCountChange, Id::DiamonCountChange, Id::PowerDataChange,
                                         Id::OnVipLevelChange, Id::PlayerLevelUp)}};
    }

    // A payload of neither known type leaves the bare id, as in "53".
    void OnMessage(int id, const Any& payload) {
        std::string text = std::to_string(id);
        if (const auto* change = payload.Peek<AmountChange>())
            text += fmt::format(": {} to {}", (*change)->A, (*change)->B);
        if (const auto* level = payload.Peek<CTuple<int, int>>()) text += fmt::format(": level {}", (*level)->B);
        heard.push_back(text);
    }
    std::vector<std::string> Heard() {
        // Frames must pass before the list is taken, or an announcement made in a later frame
        // would be missed.
        Step(2);
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

TEST_F(EconomyTest, RefusesWhatWouldLeaveTheRange) {
    // From 50, -51 would end below zero and INT64_MAX would overflow; zero changes nothing. None
    // of them is announced.
    for (const std::int64_t count : {0L, -51L, INT64_MAX, INT64_MIN})
        EXPECT_EQ(PDM::ChangeDiamon(count)->B, 50) << count;
    EXPECT_EQ(PDM::ChangeDiamon(-50)->B, 0);
    // The false keeps this change quiet, which is why no coin line is heard below.
    EXPECT_EQ(PDM::ChangeCoin(1, -1, false)->B, 2001);
    EXPECT_THAT(Heard(), ElementsAre("20: 50 to 0"));
}

TEST_F(EconomyTest, OneDelayedAnnouncementCoversEachCurrency) {
    PDM::ChangeCoin(100, 1);
    Wait(0.5f);
    PDM::ChangeCoin(50, 1);
    PDM::ChangeDiamon(1, 1);
    EXPECT_THAT(Heard(), IsEmpty());
    Wait(1.5f);
    // The coin line runs from before the first change to after the last: 2000 + 100 + 50 = 2150.
    EXPECT_THAT(Heard(), ElementsAre("1: 2000 to 2150", "20: 50 to 51"));
}

TEST_F(EconomyTest, APowerListSkipsOnlyWhatIsRefused) {
    for (const ToolsItem item :
         {ToolsItem{XpTool, -3}, {XpTool, INT_MIN}, {XpTool, INT_MAX}, {TipNumber, -1}, {TipNumber, 0}}) {
        // A new account holds eight kinds, two of each, so the total stays 16 when a change is
        // refused.
        EXPECT_EQ(PDM::ChangePower(item)->B, 16);
    }
    EXPECT_THAT(*PlayerGD::r().PowerData, SizeIs(8));

    // Taking 3 of 2 XpTool is refused, and the rest goes through: 16 - 2 + 5 = 19.
    PDM::ChangePower({{XpTool, -3}, {DoubleXp, -2}, {TipNumber, 5}, {AddTime, 0}});
    EXPECT_THAT(Heard(), ElementsAre("21: 16 to 19"));
    EXPECT_EQ(PDM::GetPowerCount(TipNumber), 5);
    // The emptied DoubleXp keeps its entry, and TipNumber and AddTime add theirs, even the one
    // with a count of zero.
    EXPECT_THAT(*PlayerGD::r().PowerData, SizeIs(10));
}

TEST_F(EconomyTest, ALevelUpDropsTheSurplus) {
    const PDM::NeedXp hundred = [](int) { return 100; };
    EXPECT_FALSE(PDM::AddLevelXp(hundred, 90));
    EXPECT_FLOAT_EQ(PDM::NowLevelUpProgress(hundred), 0.9f);
    // 90 + 30 passes 100, but the callback's false holds the level back and the points stay.
    EXPECT_FALSE(PDM::AddLevelXp(hundred, 30, [](int) { return false; }));
    EXPECT_EQ(PlayerGD::r().NowXpCount, 120);
    // The share is capped at 1 before the callback halves it; 120/100 uncapped would give 0.6.
    EXPECT_EQ(PDM::NowLevelUpProgress(hundred, [](float share) { return share / 2; }), 0.5f);

    EXPECT_TRUE(PDM::AddLevelXp(hundred, 500));
    EXPECT_EQ(PlayerGD::r().NowXpCount, 0);
    EXPECT_THAT(Heard(), ElementsAre("55: level 2"));
    // A need of zero reads as full progress.
    EXPECT_EQ(PDM::NowLevelUpProgress([](int) { return 0; }), 1);
}

TEST_F(EconomyTest, VipPointsMustExceedTheThreshold) {
    UseTable("GameVipConfig", R"(
        id | Level | Name | NeedPoint | BuyChipsMore | DailyBounsMore
        1  | 1     | a    | 100       | 0            | 0
        2  | 2     | b    | 150       | 0            | 0)");
    PDM::AddVipPoint(100);
    EXPECT_EQ(PlayerGD::r().VipLevel, 0);
    EXPECT_EQ(PDM::GetVipProgressString(), "100/100");
    PDM::AddVipPoint(900);
    EXPECT_EQ(PlayerGD::r().VipLevel, 2);
    EXPECT_THAT(Heard(), ElementsAre("53", "53"));
    EXPECT_EQ(PDM::GetVipProgress(), 1);
}

TEST_F(EconomyTest, AStreakEndsWhenBrokenOrFull) {
    std::vector<int> month;
    for (int day = 30; day > 0; --day) month.push_back(day * 24);
    // The last entry may be 48 hours old but not 49. A gap of 72 hours, an entry out of order or a
    // full 30 days also empties the record.
    const std::pair<std::vector<int>, bool> hoursAgoAndKept[] = {
        {{72, 48, 24}, true}, {{48}, true}, {{49}, false}, {{96, 24}, false}, {{24, 30}, false}, {month, false}};
    for (const auto& [hoursAgo, kept] : hoursAgoAndKept) {
        std::vector<DateTime> record;
        for (const int hours : hoursAgo) record.push_back(DateTime::Now().AddHours(-hours));
        PDM::SaveCollectRecord(record);
        EXPECT_TRUE(PDM::TodayHaveRewward());
        EXPECT_EQ(PDM::GetCollectRecord().size(), kept ? record.size() : 0) << PrintToString(hoursAgo);
    }
    PDM::SaveCollectRecord();
    EXPECT_FALSE(PDM::TodayHaveRewward());
}

}  // namespace
}  // namespace velmor
