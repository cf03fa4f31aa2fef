/*
 * Exercises asset loading, the reuse of 3D models, the rule for giving up a bundle, and sound
 * playback, through singletons reached by I(). Tests that load invented files put their text into
 * assets->files and then ask for them by folder and name. Effects wait in a queue until frames
 * pass, so the sound tests drive time with Step() and read what was heard from the audio history,
 * while music is judged by the sources on the sound manager's node.
 */
#include "framework/FrameworkMessage.h"
#include "framework/MessageManger.h"
#include "framework/res/AssetBundleInfo.h"
#include "framework/res/D3GameManager.h"
#include "framework/res/ResourceManager.h"
#include "framework/res/SoundManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "support/FrameworkTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

using ResourcesTest = FrameworkTest;

TEST_F(ResourcesTest, ABundlePathNamesAFolderAndEachTemplateLoadIsANewInstance) {
    auto& resources = ResourceManager::I();
    assets->files["Things/Box.xml"] = "<Node/>";
    assets->files["Things/Note.bytes"] = "hello";
    const Ref<Node> one = resources.LoadAsset<Node>("Things/", "Box");
    // The part after the last slash is dropped from the bundle path, so both calls read
    // Things/Box.xml.
    const Ref<Node> two = resources.LoadAsset<Node>("Things/Box", "Box");
    EXPECT_EQ(one->Name() + two->Name(), "BoxBox");
    EXPECT_NE(one, two);
    EXPECT_EQ(Require(resources.LoadAsset<TextAsset>("Things/", "Note")).Text(), "hello");
}

TEST_F(ResourcesTest, AFailedLoadAnswersOnceWithNothing) {
    int answers = 0;
    // Adds 1 for an empty answer and 100 for a node, so a single node among the four answers would
    // push the total far past 4. No frame passes before the check, so the answers come at once.
    const ResourceManager::Answer<Node> count = [&](Ref<Node> node) { answers += node ? 100 : 1; };
    ResourceManager::I().LoadAsset<Node>("Things/", "", count);
    ResourceManager::I().LoadAsset<Node>("Things/", "Missing", count);
    ResourceManager::I().LoadAsset<Node>(GameAssetPtr(), count);
    ResourceManager::I().LoadSpecilAsset<Node>("", "Stage", count);
    EXPECT_EQ(answers, 4);
}

TEST_F(ResourcesTest, FindsOneSpriteOfASheet) {
    const auto sheet = AssetLibrary::Resources().LoadSheet("CommonAssets/Sprite/HeadPic");
    ASSERT_FALSE(sheet.empty());
    const std::string name = sheet.back()->name;
    EXPECT_EQ(ResourceManager::I().LoadMulitSprite("CommonAssets/Sprite/", "HeadPic", name), sheet.back());
    EXPECT_EQ(ResourceManager::GetSpriteByName(sheet, name), sheet.back());
    EXPECT_FALSE(ResourceManager::I().LoadMulitSprite("CommonAssets/Sprite/", "HeadPic", "missing"));
}

TEST_F(ResourcesTest, AHiddenModelComesBackUnderItsRootStillInactive) {
    assets->files["Things/Box.xml"] = "<Node/>";
    const auto box = std::make_shared<GameAsset>("Things/", "Box");
    const Ref<Node> root = Node::Create("3DGameRoot");
    D3GameManager::I().Create(box, {});
    // With both flags false the model is kept, so the second Create() gets it back and the root
    // still has one child. The callback writes the state it sees into the name: showing the model
    // again is left to the caller.
    D3GameManager::I().Destroy(box, false, false);
    D3GameManager::I().Create(box, [](Ref<Node> model) { model->SetName(model->IsActive() ? "Shown" : "Hidden"); });
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_EQ(root->Child(0)->Name(), "Hidden");
}

TEST_F(ResourcesTest, ABundleIsNeededWhileAnOwnerLivesOrAnotherBundleDependsOnIt) {
    AssetBundleInfo info(nullptr);
    TextAsset asset, notANode;
    const Ref<Node> owner = Node::Create("Owner");
    // The owner is given twice but recorded once, so three entries make two users. The text asset
    // is recorded too, yet does not keep the bundle: CanDestroy(true) holds below while it is
    // still alive.
    for (const Ref<Object>& user : std::vector<Ref<Object>>{owner, owner, &notANode})
        info.AddAssetRenference(&asset, user);
    EXPECT_EQ(Require(info.GetRenfercenceObjs(asset.InstanceId())).size(), 2u);
    EXPECT_FALSE(info.CanDestroy(true));
    owner->Destroy();
    EXPECT_FALSE(info.CanDestroy(false));
    EXPECT_TRUE(info.CanDestroy(true));
    info.referencedCount = 1;
    EXPECT_FALSE(info.CanDestroy(true));
    info.referencedCount = -1;
    info.AddAssetRenference(&asset, nullptr);
    EXPECT_FALSE(info.CanDestroy(true));
}

struct Script : Component {};

TEST_F(ResourcesTest, OnlyNodesAndScriptsAreOwnersThatKeepABundle) {
    const Ref<Node> node = Node::Create("Owner");
    const std::vector<std::pair<Ref<Object>, bool>> owners{
        {node, true},
        {node->Add<Image>(), true},
        {node->Add<Slider>(), true},
        {node->Add<Script>(), true},
        {node->Add<Camera>(), false},
        {node->Add<AudioSource>(), false},
        {node->Add<CanvasGroup>(), false},
        {node->Add<Canvas>(), false},
        {node->Add<ClipPlayer>(), false},
    };
    for (std::size_t i = 0; i < owners.size(); ++i) {
        // Each owner gets a new info, since a living owner recorded in an earlier turn would keep
        // the bundle and hide this turn's result.
        AssetBundleInfo info(nullptr);
        TextAsset asset;
        info.AddAssetRenference(&asset, owners[i].first);
        EXPECT_EQ(info.CanDestroy(true), !owners[i].second) << "owner " << i;
    }
}

class SoundManagerTest : public FrameworkTest {
protected:
    std::vector<Ref<AudioSource>> Sources() { return sound.GetNode()->GetAll<AudioSource>(); }

    SoundManager& sound = SoundManager::I();
    const std::string click = "BingoVelmor/Sound/click";
    const std::string daub = "BingoVelmor/Sound/daub";
    const std::string tune = "BingoVelmor/Sound/bg_1";
};

TEST_F(SoundManagerTest, ABurstOfOneEffectSoundsOnceThreeFramesLater) {
    // The bare name and the full path mean the same effect, so four requests shrink to two sounds,
    // in the order first asked for. Three frames stay silent and the fourth plays both.
    for (const auto& path : {click, daub, click, std::string("click")}) sound.PlaySound(path);
    Step(3);
    EXPECT_THAT(Audio::Current().History(), ElementsAre());
    Step();
    EXPECT_THAT(Audio::Current().History(), ElementsAre(click, daub));

    sound.PlaySound(click);
    // The switch is turned off while click still waits in the queue, so the waiting effect has to
    // be dropped.
    SoundManager::SetCanPlaySound(false);
    Step(5);
    EXPECT_EQ(Audio::Current().History().size(), 2u);
}

TEST_F(SoundManagerTest, MusicThatIsStoppedButNotClearedStillCountsAsWorking) {
    sound.PlaySound(tune, true);
    const Ref<AudioSource> source = Sources().at(0);
    sound.OprationMusics(false, false);
    // The tune is still registered, so asking for it again does not start it.
    sound.PlaySound(tune, true);
    EXPECT_TRUE(sound.MusicIsPlaying(tune) && !source->IsPlaying());
    sound.OprationMusics(true, false);
    EXPECT_TRUE(source->IsPlaying() && source->loop);
    sound.PlaySound(tune, true, true);
    EXPECT_FALSE(sound.MusicIsPlaying(tune) || source->IsPlaying());
}

TEST_F(SoundManagerTest, ASourceIsReusedAndFollowsTheMusicSwitch) {
    for (const bool on : {false, true}) {
        // Clears the tune of the previous turn, so the second turn can take up the idle source
        // instead of adding another.
        sound.OprationMusics(false, true);
        SoundManager::SetCanPlayMusic(on);
        sound.PlayBacksound(tune);
        ASSERT_EQ(Sources().size(), 1u);
        EXPECT_EQ(Sources()[0]->IsMuted(), !on);
    }
    MessageManger::SendMessage(FrameworkMessage::PlayMusicSetChange, false);
    Step(2);
    EXPECT_TRUE(Sources()[0]->IsMuted());
}

}  // namespace
}  // namespace velmor
