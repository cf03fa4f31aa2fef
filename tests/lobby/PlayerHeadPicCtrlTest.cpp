/*
 * Tests the widget that shows a player's picture, name, level and experience bar, both for the
 * player and for somebody else. The fixture builds it from a bare node tree; the tests then write
 * the player data, send messages and read back the widget's texts and fill. The data is written
 * before its message goes out, since the message is what makes the widget show it.
 */
#include "app/defines/ProjectMessage.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/PCF.h"
#include "bingo/engine/QVPCD.h"
#include "framework/MessageManger.h"
#include "lobby/PlayerHeadPicCtrl.h"
#include "support/GameTest.h"

namespace velmor {
namespace {

class PlayerHeadPicTest : public GameTest {
protected:
    // The id must differ from "someone", under which the other widget is set up.
    PlayerHeadPicTest() { PlayerData::w().GameId = "me"; }

    Ref<PlayerHeadPicCtrl> NewWidget() {
        const Ref<Node> node = Build(R"(<Node><Node name="Picture"><Image/></Node><Node name="Name"><Text/></Node>
                                        <Node name="Level"><Text/></Node><Node name="Bar"><Image/></Node></Node>)");
        const Ref<PlayerHeadPicCtrl> widget = node->Add<PlayerHeadPicCtrl>();
        widget->HeadImage = node->Find("Picture")->Get<Image>();
        widget->NameText = node->Find("Name")->Get<Text>();
        widget->NamePrefix = "Hi ";
        widget->LevelText = node->Find("Level")->Get<Text>();
        widget->LevelPrefix = "Lv ";
        widget->LevelSlider = node->Find("Bar")->Get<Image>();
        return widget;
    }

    static std::string Shown(const PlayerHeadPicCtrl& widget) {
        return widget.NameText->GetText() + ", " + widget.LevelText->GetText();
    }

    static void SetXp(int xp) {
        PlayerGD::w().NowXpCount = xp;
        MessageManger::SendMessage(ProjectMessage::PlayerXpCountChange);
    }
};

TEST_F(PlayerHeadPicTest, FollowsThePlayerButNotWhenItShowsSomebodyElse) {
    PlayerData::w().Name = "Ann";
    const Ref<PlayerHeadPicCtrl> self = NewWidget();
    const Ref<PlayerHeadPicCtrl> other = NewWidget();
    other->Init("someone", "02", "Bob", "9", 0.25f);
    Step();
    self->InitSelf();
    EXPECT_EQ(Shown(*self), "Hi Ann, Lv 1");

    PlayerData::w().Name = "Anna";
    PlayerData::w().HeadPic = "03";
    PlayerGD::w().PlayerLevel = 5;
    PlayerGD::w().NowXpCount = 40;
    // The messages name no widget, so the one set up through Init has to keep Bob's values by
    // itself.
    for (const int message : {ProjectMessage::HeadPicChange, ProjectMessage::NameChange, ProjectMessage::PlayerLevelUp,
                              ProjectMessage::PlayerXpCountChange}) {
        MessageManger::SendMessage(message);
    }
    Wait(1);
    // If neither picture could be loaded, the comparisons below would pass on two nulls.
    ASSERT_TRUE(PCF::LoadLocalHeadPic(2) && PCF::LoadLocalHeadPic(3));
    EXPECT_EQ(Shown(*self), "Hi Anna, Lv 5");
    EXPECT_EQ(self->HeadImage->GetSprite(), PCF::LoadLocalHeadPic(3));
    EXPECT_FLOAT_EQ(self->LevelSlider->FillAmount(), QVPCD::NowLevelUpProgress());
    EXPECT_EQ(Shown(*other), "Hi Bob, Lv 9");
    EXPECT_EQ(other->HeadImage->GetSprite(), PCF::LoadLocalHeadPic(2));
    EXPECT_FLOAT_EQ(other->LevelSlider->FillAmount(), 0.25f);
}

TEST_F(PlayerHeadPicTest, NewExperienceOnlyMovesTheBarAndTakesHalfASecond) {
    const Ref<PlayerHeadPicCtrl> self = NewWidget();
    // Takes the place of a call to InitSelf: the widget picks up the player on the next step.
    self->IsAutoInitSelf = true;
    Step();
    const std::string before = Shown(*self);
    // Lets the bar come to rest, so that start is not a value from the middle of a movement.
    SetXp(0);
    Wait(0.6f);
    const float start = self->LevelSlider->FillAmount();

    // Changed without a message: if new experience redrew more than the bar, Anna would appear in
    // the text.
    PlayerData::w().Name = "Anna";
    SetXp(30);
    Step();
    const float target = QVPCD::NowLevelUpProgress();
    ASSERT_GT(target, start);
    // About half the movement, so the bar stands between the two values; the 0.3 seconds further
    // on carry it past the half second.
    Wait(0.25f);
    EXPECT_GT(self->LevelSlider->FillAmount(), start);
    EXPECT_LT(self->LevelSlider->FillAmount(), target);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(self->LevelSlider->FillAmount(), target);
    EXPECT_EQ(Shown(*self), before);
}

}  // namespace
}  // namespace velmor
