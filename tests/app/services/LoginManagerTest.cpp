/*
 * Drives the login with a TCP peer in the role of the game server and checks which account is open
 * afterwards and what became of its data. A request is read with Receive(), the server's reply is
 * sent with Answer(), and the manager's callbacks are noted as text in answers. OutInit() chooses
 * the account from the saved login, so the tests call it again wherever they need that choice made
 * anew. The last test runs the whole app to follow a logout across a restart.
 */
#include "app/services/LoginManager.h"

#include "app/defines/ProjectDefine.h"
#include "app/defines/SampleDataKey.h"
#include "app/player/PDM.h"
#include "app/player/PlayerData.h"
#include "app/player/PlayerGD.h"
#include "app/services/LoginSaveInfo.h"
#include "framework/AppConst.h"
#include "framework/net/MsgPackerBase.h"
#include "framework/storage/AccountDataManager.h"
#include "framework/storage/ByteBuffer.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/SafeFile.h"
#include "support/AppTest.h"
#include "support/SceneTest.h"
#include "support/WebServer.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class LoginManagerTest : public SceneTest {
protected:
    LoginManagerTest() {
        AppConst::ServerPort = server.port;
        // The guest's UniqueId in the login request is the MD5 of this id, which for "abc" begins
        // with 90015098.
        DeviceInfo::Current().deviceId = "abc";
        login.OutInit();
    }

    LoginManager::LoginCallback Note() {
        // An empty text leaves the separating space, so a failure without a message reads "false
        // ".
        return [this](bool ok, const std::string& text) { answers.push_back(fmt::format("{} {}", ok, text)); };
    }
    MsgBase Receive() {
        EXPECT_TRUE(StepUntil([&] { return server.HasData(0); }));
        return MsgPackerBase().UnPack(server.ReceiveFrame());
    }
    void Answer(const std::string& text) {
        ByteBuffer frame;
        // The reply bears the same code, 2, as the login request.
        frame.WriteBytes(MsgPackerBase().Pack(MsgBase(2, 0, 0, BytesOf(text))));
        server.Send(frame.ToBytes());
    }

    TcpPeer server;
    LoginManager& login = LoginManager::I();
    std::vector<std::string> answers;
};

TEST_F(LoginManagerTest, AGuestLoginTakesOnlyWhatTheServerSent) {
    PlayerData::w().Name = "Ada";
    PlayerGD::w().CoinCount = 77;
    login.DoGustLogin(Note());
    server.Accept();
    const MsgBase request = Receive();
    EXPECT_EQ(request.Code, 2);
    EXPECT_THAT(std::string(request.Data.begin(), request.Data.end()),
                testing::StartsWith(R"({"UniqueId":"900150983cd24fb0d6963f7d28e17f72","GameId":"guest","Version":)"));

    // Three kinds of member: GameId has a value and is taken, Name is null and CoinCount is
    // absent, so for both the local value stays.
    Answer(R"({"SC":1,"A":{"UniqueId":"device","GameId":"g9","Name":null},"B":{"PlayerLevel":12}})");
    // Waiting for the client's next message also ensures that the reply has been handled before
    // the player is read.
    EXPECT_EQ(Receive().Code, 23);
    EXPECT_EQ(PlayerData::r().Name + " " + PlayerData::r().GameId, "Ada g9");
    EXPECT_EQ(PlayerGD::r().CoinCount, 77);
    EXPECT_EQ(PlayerGD::r().InstallTime.Kind(), DateTimeKind::Utc);
    // An accepted reply does not yet complete the login: the callback is still to come.
    EXPECT_TRUE(answers.empty());

    // The server's "device" does not become the account: choosing again still opens the guest,
    // with the level from the reply.
    login.OutInit();
    EXPECT_EQ(AccountDataManager::nowUserId(), "Guest");
    EXPECT_EQ(PlayerGD::r().PlayerLevel, 12);
}

TEST_F(LoginManagerTest, AGuestsNewNameAndPictureAreStoredOnTheirOwn) {
    login.DoGustLogin(Note());
    // No reply is sent, so what is stored after these steps cannot have come from the server.
    Step(2);
    const std::string stored = AccountDataManager::GetString(PlayerData::Key).value_or("");
    EXPECT_THAT(PlayerData::r().Name, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(stored, testing::HasSubstr(fmt::format(R"("Name":"{}")", PlayerData::r().Name)));
    EXPECT_THAT(stored, testing::HasSubstr(fmt::format(R"("HeadPic":"{}")", PlayerData::r().HeadPic)));
}

TEST_F(LoginManagerTest, AFailedLoginChangesNothing) {
    const LoopbackPort nobody;
    AppConst::ServerPort = nobody.port;
    login.DoGustLogin(Note());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    // No connection gives an empty text, unlike the unusable replies below, which give "Login
    // error!".
    EXPECT_THAT(std::exchange(answers, {}), ElementsAre("false "));

    // In the last reply "A" is good and "B" has a list for a number. GameId must stay "guest" even
    // so, which means that the whole reply is judged before a part of it is applied.
    for (const char* reply : {"", "<html>", R"({"SC":0,"A":{"GameId":"x"}})", R"({"SC":1,"A":"x"})",
                              R"({"SC":1,"A":{"GameId":"x"},"B":{"CoinCount":[]}})"}) {
        login.OnReciveLoginMessage(2, reply);
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("false Login error!")) << reply;
        EXPECT_EQ(PlayerData::r().GameId, "guest") << reply;
    }
}

TEST_F(LoginManagerTest, ADamagedSavedLoginIsKeptAsideAndTheGuestOpens) {
    const std::string key = SampleDataKey::lastLoginInfoKey;
    // The text breaks off after its first member. It moves to the ".damaged" key, and no saved
    // login remains.
    Preferences::SetString(key, R"({"UniqueId":"social",)");
    login.OutInit();
    EXPECT_EQ(AccountDataManager::nowUserId(), "Guest");
    EXPECT_FALSE(LoginSaveInfo::Get());
    EXPECT_EQ(Preferences::GetString(key + ".damaged"), R"({"UniqueId":"social",)");
}

TEST_F(LoginManagerTest, TheSavedLoginChoosesTheAccountAndOnlyASocialOneLogsInByItself) {
    // An account's id is also the name of its directory, and this one would lead out of the
    // accounts' directory, so the guest opens instead.
    LoginSaveInfo::Save("../x", "g9", 1);
    login.OutInit();
    EXPECT_EQ(AccountDataManager::nowUserId(), "Guest");
    EXPECT_FALSE(login.DoCheckAutoLogin(Note()));

    LoginSaveInfo::Save("social", "g9", 2);
    login.OutInit();
    EXPECT_EQ(AccountDataManager::nowUserId(), "social");
    ASSERT_TRUE(login.DoCheckAutoLogin(Note()));
    server.Accept();
    // Kept in a variable because both iterators below must come from the same message; a second
    // Receive() would wait for another one.
    const Bytes sent = Receive().Data;
    EXPECT_THAT(std::string(sent.begin(), sent.end()), testing::StartsWith(R"({"UniqueId":"social","GameId":"g9")"));

    LoginSaveInfo::Clearn();
    EXPECT_FALSE(LoginSaveInfo::Get());
}

TEST_F(LoginManagerTest, CopyingTheGuestReplacesTheTargetOrChangesNothing) {
    namespace fs = std::filesystem;
    const std::string accounts = AccountDataManager::AccountDataDir();
    SafeFile::Replace(accounts + "social/old", "old");
    // With nothing to copy from, the target must keep what it has.
    fs::remove_all(accounts + "Guest");
    login.DoDataCopy("social");
    EXPECT_TRUE(fs::exists(accounts + "social/old"));

    // Writes the guest's directory again, so that there is a source.
    AccountDataManager::SaveData(true);
    // "Guest" is the source itself, and the next three would name the accounts' directory or its
    // parent, so replacing them would delete accounts. The valid id comes last: its copy succeeds
    // only if the guest's data outlived the others.
    for (const char* id : {"Guest", "", ".", "..", "social"}) login.DoDataCopy(id);
    // The target is replaced, not merged: its former file is gone.
    EXPECT_FALSE(fs::exists(accounts + "social/old"));
    EXPECT_EQ(SafeFile::Read(accounts + "social/gameData.gb"), SafeFile::Read(accounts + "Guest/gameData.gb"));
}

TEST_F(LoginManagerTest, AnUploadedPictureIsKeptOnlyUnderAProperName) {
    WebServer pictures;
    AppConst::ResServerPort = pictures.port;
    const std::string md5(32, 'a');
    // The server's reply becomes the name of the cached file. A path is refused, while 32
    // hexadecimal digits are accepted.
    for (const std::string& reply : {std::string("../../escape"), md5}) {
        const std::size_t before = answers.size();
        pictures.Reply("/uploadpic", reply);
        login.UpLoadHeadPicToMyServer(Texture(Bitmap(8, 8, {9, 9, 9, 255})), Note());
        ASSERT_TRUE(StepUntil([&] { return answers.size() > before; }));
    }
    EXPECT_THAT(answers, ElementsAre("false ", "true " + md5));
    // The last request belongs to the accepted round; the cache must hold the very bytes that were
    // uploaded.
    EXPECT_EQ(SafeFile::Read(ProjectDefine::HeadPicLocalCacheDir() + md5 + ".jpg"),
              BytesOf(pictures.Requests().back().get_file_value("Pic").content));
}

using LogoutTest = AppTest;

TEST_F(LogoutTest, LeadsBackToTheGuestForGoodBehindAVeilThatLifts) {
    StartInLobby();
    PDM::ChangeCoin(7);
    LoginSaveInfo::Save("social", "g9", 2);
    LoginManager::I().OutInit();
    // The social account is new and has the starting coins, so the guest's 2007 are out of sight.
    ASSERT_EQ(PlayerGD::r().CoinCount, 2000);

    LoginManager::I().LogoutFB();
    // The veil is still there after 9.5 seconds and gone after 10.5.
    Wait(9.5f);
    EXPECT_TRUE(TryFind("TipManagerUI/Loading"));
    Wait(1);
    EXPECT_FALSE(TryFind("TipManagerUI/Loading"));

    Quit();
    Start();
    // The logout outlasts the restart: the guest is back with 2000 + 7 coins, and the social
    // account's id is not.
    EXPECT_EQ(PlayerGD::r().CoinCount, 2007);
    EXPECT_EQ(PlayerData::r().GameId, "");
}

}  // namespace
}  // namespace velmor
