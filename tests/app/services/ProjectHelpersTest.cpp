/*
 * Pins down small helpers by worked values: placing nodes, binding rows, random counts, durations,
 * number words, server replies, file versions and addresses. The tests do not build on each other;
 * those that depend on chance or on settings set these first.
 */
#include <climits>

#include "app/services/NetWorkExtent.h"
#include "app/services/NumberEnglish.h"
#include "app/services/PCF.h"
#include "app/services/ProjectExtent.h"
#include "framework/AppConst.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SafeFile.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

using namespace testing;
using ProjectHelpersTest = GameTest;

TEST_F(ProjectHelpersTest, PlacesCopiesAndSwitchesButtons) {
    const auto parent = Node::Create("Parent");
    parent->SetLocalPosition({100, 0});
    const auto original = Node::Create("Button");
    Node::Create("On", original);
    // The position is given in world coordinates: 130 less the parent's 100 leaves a local 30.
    EXPECT_EQ(PCF::CreateObj(original, parent, Vec2{130, 5})->LocalPosition(), (Vec2{30, 5}));

    // Here the position is local, so the copy stands at 100 + 1 in the world. The last argument
    // decides whether it is active.
    const auto copy = PCF::CreateLocalObj(original, parent, {1, 2}, false);
    EXPECT_EQ(copy->WorldPosition(), (Vec2{101, 2}));
    EXPECT_FALSE(copy->IsActive());
    PCF::UpdateButton(copy, false);
    EXPECT_FALSE(copy->Find("On")->IsActive());
}

TEST_F(ProjectHelpersTest, EachChildGetsOneController) {
    struct Row : ViewBinding {
        Child<Node> Icon{this, "Icon"};
        int setUps = 0;
    };
    const auto host = Node::Create("List")->Add<EventTrigger>();
    const auto child = Node::Create("Row", host->GetNode());
    const auto icon = Node::Create("Icon", child);
    // Looking up a controller does not create one; that takes BindItem().
    EXPECT_FALSE(ProjectExtent::GetItemCtrl<Row>(child, host));
    // The second pass finds the controller of the first and does not set it up again, so handlers
    // added there would not pile up with each redraw.
    for (int redraw = 0; redraw < 2; ++redraw)
        ProjectExtent::BindItem<Row>(child, host, [](Row& row) { ++row.setUps; });
    EXPECT_EQ(ProjectExtent::GetItemCtrl<Row>(child, host)->setUps, 1);
    EXPECT_EQ(ProjectExtent::GetItemCtrl<Row>(child, host)->Icon.Get(), icon.Get());
    EXPECT_FALSE(ProjectExtent::BindItem<Row>(nullptr, host));
}

TEST_F(ProjectHelpersTest, CountsUpWhileTheDrawsAllow) {
    RandomSource::Replace([] { return 0.5; });
    // A draw of 0.5 against a chance of 0.5 still counts up, here to the maximum of 5. Against 0.4
    // it fails at once and leaves the starting 1.
    EXPECT_EQ(PCF::RandomGetCount(5, 0.5f, 1), 5);
    EXPECT_EQ(PCF::RandomGetCount(5, 0.4f, 1), 1);
    // One chance for each step: 0.5 passes 0.9 and 0.5 but not 0.1, which makes 2. Two chances for
    // a maximum of three give 0, although both would pass.
    EXPECT_EQ(PCF::RandomGetCount(3, {0.9f, 0.5f, 0.1f}), 2);
    EXPECT_EQ(PCF::RandomGetCount(3, {0.9f, 0.9f}), 0);
}

TEST_F(ProjectHelpersTest, WritesAndReadsDurations) {
    const DateTime start(2024, 1, 1);
    EXPECT_EQ(PCF::GetSusPlusTime({3, 0, 0}, start, start.AddSeconds(55)), "02:59:05");
    // 3 hours less 29 are minus 26, a day and two hours. The format shows neither the sign nor the
    // day, so "02" remains.
    EXPECT_EQ(PCF::GetSusPlusTime({3, 0, 0}, start, start.AddHours(29)), "02:00:00");
    // The backslashes make the second d and the space literal: 50 hours are 2 days and 2 hours.
    EXPECT_EQ(PCF::GetSusPlusTime({50, 0, 0}, start, start, "d\\d\\ h"), "2d 2");
    // The sign covers the whole span: 86400 + 7200 + 180 + 4.5 seconds. Without a day part, as in
    // "2:30", the first number is hours.
    EXPECT_EQ(PCF::StringToTimeSpan("-1.02:03:04.5").TotalSeconds(), -93784.5);
    EXPECT_EQ(PCF::StringToTimeSpan("2:30").TotalMinutes(), 150);
    // Hours end at 23 and minutes at 59; text beyond that, or no duration at all, gives zero
    // instead of an exception.
    for (const char* bad : {"", "soon", "24:00", "1:60"}) EXPECT_EQ(PCF::StringToTimeSpan(bad), TimeSpan()) << bad;
}

TEST_F(ProjectHelpersTest, SpellsNumbers) {
    // The sign is dropped. INT_MIN has no positive counterpart in an int, and its amount is given
    // in digits.
    for (const auto& [number, words] : {std::pair{-15, "fifteen"},
                                        {90, "ninety"},
                                        {58, "fifty-eight"},
                                        {100, "one hundred"},
                                        {INT_MIN, "2147483648"}}) {
        EXPECT_EQ(NumberEnglish::Get(number), words);
    }
}

TEST_F(ProjectHelpersTest, JudgesRepliesAndUpdatesLists) {
    EXPECT_TRUE(PCF::CheckNetMsgIsOk(R"({"SC":1})"));
    for (const char* reply : {"", "<html>", R"({"SC":0})"}) EXPECT_FALSE(PCF::CheckNetMsgIsOk(reply)) << reply;

    std::vector list{1, 2, 4};
    // The predicate picks the element to replace: 2 is the first even one, so the list becomes 1,
    // 6, 4.
    NetWorkExtent::HR_NA(list, 6, [](int, int element) { return element % 2 == 0; });
    // Without a predicate equal elements match: 4 replaces itself, while 5 finds no match and is
    // appended.
    NetWorkExtent::HR_NA(list, 4);
    NetWorkExtent::HR_NA(list, 5);
    EXPECT_THAT(list, ElementsAre(1, 6, 4, 5));
}

TEST_F(ProjectHelpersTest, AFileVersionTakesEightBytes) {
    const std::string file = AppConst::TempDir() + "versioned";
    EXPECT_EQ(PCF::GetFileVersion(file), -1);
    // One byte short of a version, which counts the same as a missing file.
    SafeFile::Replace(file, Bytes(7));
    EXPECT_EQ(PCF::GetFileVersion(file), -1);
    // The lowest byte comes first: 2 + 1 * 256 = 258. The ninth byte is not part of the version.
    SafeFile::Replace(file, Bytes{2, 1, 0, 0, 0, 0, 0, 0, 9});
    EXPECT_EQ(PCF::GetFileVersion(file), 258);
}

TEST_F(ProjectHelpersTest, AddressesFollowTheSettings) {
    AppConst::Channel = GameChannel::None;
    EXPECT_EQ(ProjectDefine::AppMarkAppUrl() + ProjectDefine::InstallTrackUrl(), "");
    AppConst::Channel = GameChannel::Google;
    EXPECT_EQ(ProjectDefine::AppMarkAppUrl(), "market://details?id=com.korvel.bingovelmor&q=bingo");
    // The space is left out of the download address.
    DeviceInfo::Current().productName = "Bingo Velmor";
    EXPECT_THAT(ProjectDefine::DownloadGameFileUrl(), EndsWith(":5220/download/GameFiles/BingoVelmor/"));
}

}  // namespace
}  // namespace velmor
