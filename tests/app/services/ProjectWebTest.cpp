/*
 * Drives the picture, version, install-report and feedback calls of PCF against a web server that
 * runs inside the test, and checks both what the player gets and what the server was asked.
 * Answers come through callbacks while the scene steps, so the helpers store them in a local and
 * step until it is filled. The server's reply is set before the call that needs it. A picture's
 * path carries its kind in the first character: "0" stands before a local index, "1" before the
 * name of a cached file.
 */
#include "app/player/PlayerData.h"
#include "app/player/PlayerGOD.h"
#include "app/services/PCF.h"
#include "app/services/SDKManager.h"
#include "framework/AppConst.h"
#include "framework/Util.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SafeFile.h"
#include "support/GameTest.h"
#include "support/WebServer.h"

namespace velmor {
namespace {

using namespace testing;
namespace fs = std::filesystem;

const std::string SomeMd5 = "0123456789abcdef0123456789abcdef";

struct ProjectWebTest : GameTest {
    // `server` is a member, so it is already constructed and its port known when this body runs.
    ProjectWebTest() { AppConst::ResServerPort = server.port; }

    static std::string CacheFile(const std::string& md5) {
        return ProjectDefine::HeadPicLocalCacheDir() + md5 + ".jpg";
    }

    // The optional tells an answer of null, which a malformed path gets, from no answer yet. The
    // callback writes to a local, so the wait has to come before the return. Null also comes back
    // when the wait runs out, but the test has failed by then.
    static SpritePtr LoadHeadPic(const std::string& path) {
        std::optional<SpritePtr> answer;
        PCF::LoadHeadPic([&](SpritePtr sprite) { answer = sprite; }, path);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << path;
        return answer.value_or(nullptr);
    }

    /// Answers the photo request that `ask` makes, and gives the path of the result or "failed".
    static std::string WithPhoto(int size, const std::function<void(PCF::HeadPicCallback)>& ask) {
        const auto picker = std::make_shared<RecordingPhotoPicker>();
        Device::Current().photoPicker = picker;
        SDKManager::I().Init();
        Scene::Current().Step(0);  // it listens from its first frame on
        std::string result;
        // A path that came with a failure would show after "failed", so a test that expects
        // exactly "failed" also proves the path empty.
        ask([&](bool ok, const std::string& path) { result = ok ? path : "failed" + path; });
        // The size doubles as the red value, so photos of 8 and 200 differ in colour too; above
        // 255 the cast would wrap. `at` throws if `ask` made no request.
        picker->requests.at(0)(Bitmap(size, size, {static_cast<std::uint8_t>(size), 0, 0, 255}));
        EXPECT_TRUE(StepUntil([&] { return !result.empty(); }));
        return result;
    }
    static std::string UploadPhoto() {
        return WithPhoto(8, [](auto callback) { PCF::CoustomHeadPic(callback); });
    }

    static std::string CheckVersion() {
        std::string result;
        PCF::CheckVesion([&](const std::string& version, bool newer, bool forced) {
            // The word after the version starts with a blank, so even an empty version gives a
            // result that ends the wait.
            result = version + (newer ? " newer" : " current") + (forced ? " forced" : "");
        });
        EXPECT_TRUE(StepUntil([&] { return !result.empty(); }));
        return result;
    }

    WebServer server;
};

TEST_F(ProjectWebTest, APhotoIsDownloadedOnceAndEachUseIsNoted) {
    const Bytes png = Bitmap(6, 4, {255, 0, 0, 255}).EncodePng();
    server.Reply("/download/Pics/" + SomeMd5 + ".jpg", {png.begin(), png.end()});
    ASSERT_TRUE(LoadHeadPic("1" + SomeMd5));

    // The clock moves between the two uses, so a time noted at the download alone would no longer
    // match.
    WallClock::Advance(60);
    // An empty path falls back to the picture that the player wears. The width of 6 shows that it
    // is the downloaded one.
    PlayerData::w().HeadPic = "1" + SomeMd5;
    EXPECT_EQ(Require(LoadHeadPic("")).texture->Width(), 6);
    EXPECT_EQ(PCF::GetFileLastAccessTime(SomeMd5 + ".jpg"), DateTime::Now());
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(ProjectWebTest, AMalformedPathReachesNeitherDiskNorServer) {
    // In turn: no index, no name, an index that is no number, a name that climbs out of the
    // folder, and a hash in capitals.
    for (const std::string& path :
         std::vector<std::string>{"0", "1", "0x", "1../../secret", "1" + StringHelper::ToUpper(SomeMd5)}) {
        EXPECT_FALSE(LoadHeadPic(path)) << path;
    }
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(PCF::GetHeadPicLocalIndex("012"), 12);
    EXPECT_EQ(PCF::GetHeadPicLocalIndex("12"), -1);
}

TEST_F(ProjectWebTest, AnUploadIsCachedOnlyUnderAProperName) {
    // The server's reply becomes the file's name, so one that climbs out of the folder must be
    // refused before anything is written: the cache folder does not even exist afterwards.
    server.Reply("/uploadpic", "../escaped");
    EXPECT_EQ(UploadPhoto(), "failed");
    EXPECT_FALSE(fs::exists(AppConst::CacheDir()));

    server.Reply("/uploadpic", SomeMd5);
    EXPECT_EQ(UploadPhoto(), "1" + SomeMd5);
    EXPECT_EQ(BytesOf(server.Requests().back().get_file_value("Pic").content), SafeFile::Read(CacheFile(SomeMd5)));

    // The photo is in the cache by now, yet an upload that reaches no server still fails.
    const LoopbackPort nobody;
    AppConst::ResServerPort = nobody.port;
    EXPECT_EQ(UploadPhoto(), "failed");
}

TEST_F(ProjectWebTest, EachLocalPhotoIsNamedAfterItsContent) {
    const std::string first = WithPhoto(8, &PCF::LocalCoustomHeadPic);
    const std::string second = WithPhoto(200, &PCF::LocalCoustomHeadPic);
    EXPECT_NE(first, second);
    // Without its leading "1" the path is the file's name, which must be the MD5 of the bytes
    // stored there.
    EXPECT_EQ("1" + Util::MD5Bytes(SafeFile::Read(CacheFile(second.substr(1)))), second);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ProjectWebTest, TheSweepSparesRecentPicturesAndThePlayersOwn) {
    const std::string folder = ProjectDefine::HeadPicLocalCacheDir();
    // A sweep must also get through before any picture has been written.
    PCF::DeleteTimeOutFile(folder, ProjectDefine::MonthTimeSpan);
    for (const char* name : {"unrecorded", "stale", "recent", "worn", "album"}) SafeFile::Replace(CacheFile(name), "x");
    // The limit lies between these two: 721 hours, which is 30 days and one hour, still counts as
    // recent, and 722 hours does not.
    PCF::SetFileLastAccessTime("stale.jpg", DateTime::Now().AddHours(-722));
    PCF::SetFileLastAccessTime("recent.jpg", DateTime::Now().AddHours(-721));
    // "worn" and "album" have no access time, just like "unrecorded", which is swept. What spares
    // them is that the player's data names them.
    PlayerData::w().HeadPic = "1worn";
    PlayerGOD::w().UploadHeadPics = {"1album"};

    PCF::DeleteTimeOutFile(folder, ProjectDefine::MonthTimeSpan);
    std::vector<std::string> left;
    for (const auto& file : fs::directory_iterator(folder)) left.push_back(file.path().stem());
    EXPECT_THAT(left, UnorderedElementsAre("recent", "worn", "album"));
}

TEST_F(ProjectWebTest, ACaptureCanBeLoadedAndDeleted) {
    std::string name;
    PCF::CaptureScreen(Node::Create("Host")->Add<EventTrigger>(), [&](const std::string& made) { name = made; });
    Step(2);
    ASSERT_EQ(name.size(), 15u);
    SpritePtr picture;
    PCF::LoadCaptureScreenImage(name, [&](SpritePtr sprite) { picture = sprite; });
    ASSERT_TRUE(StepUntil([&] { return picture != nullptr; }));
    EXPECT_EQ(picture->size, ReferenceSize);
    PCF::DeleteCaptureScreenImage(name);
    EXPECT_TRUE(fs::is_empty(ProjectDefine::CapturePath()));
}

TEST_F(ProjectWebTest, TheFirstDifferingPartDecidesTheVersionCheck) {
    EXPECT_EQ(CheckVersion(), " current") << "no address is set";
    ProjectDefine::CheckVersionUrl = server.Url("/version");
    AppConst::AppVersion = "2.0.5";
    // The parts are compared from the left: 1.9.9 loses to 2.0.5 at 1 against 2, and its ForceUp
    // is dropped, while 2.1 wins at 1 against 0 without a third part. A reply without a version,
    // or that is no JSON, counts as current.
    for (const auto& [reply, expected] : {std::pair{R"({"Version":"1.9.9","ForceUp":true})", "1.9.9 current"},
                                          {R"({"Version":"2.0.5"})", "2.0.5 current"},
                                          {R"({"Version":"2.1"})", "2.1 newer"},
                                          {R"({"Version":"2.0.6","ForceUp":true})", "2.0.6 newer forced"},
                                          {"{}", " current"},
                                          {"<html>", " current"}}) {
        server.Reply("/version", reply);
        EXPECT_EQ(CheckVersion(), expected);
    }
}

TEST_F(ProjectWebTest, AnInstallIsReportedUntilItIsConfirmed) {
    AppConst::Channel = GameChannel::Amazon;
    ProjectDefine::TrackingServer = server.Url();
    server.Reply("/Tracking/Postback", R"({"status":false})");
    // A refused report must stay due, so asking again has to bring a second request.
    ASSERT_TRUE(StepUntil([&] {
        PCF::SendInstallTrack("a&os=b c");
        return server.Requests().size() >= 2;
    }));
    EXPECT_EQ(server.Requests().front().target,
              "/Tracking/Postback?appId=com.korvel.bingovelmor&ifa=a%26os%3Db%20c&os=Android");

    server.Reply("/Tracking/Postback", R"({"status":true})");
    PCF::SendInstallTrack("id");
    EXPECT_TRUE(StepUntil([] { return !PCF::CheckNeedSendInstallTrack(); }));
}

TEST_F(ProjectWebTest, ANewPlayerWearsABuiltInPicture) {
    EXPECT_TRUE(LoadHeadPic(""));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(ProjectWebTest, FeedbackOpensAMailWithAnEscapedSubject) {
    const auto opener = std::make_shared<RecordingUrlOpener>();
    Device::Current().urlOpener = opener;
    DeviceInfo::Current().model = "a&body=b";
    SDKManager::I().Init();
    PCF::SendFeedback();
    // Unescaped, the model's "&body=b" would start a body of its own. Escaped, it stays in the
    // subject as [a&body=b], and the real body comes last and empty.
    EXPECT_THAT(opener->opened,
                ElementsAre(AllOf(StartsWith("mailto:" + ProjectDefine::SupportEmail + "?subject=Feedback%20From%20"),
                                  HasSubstr("%5Ba%26body%3Db%5D"), EndsWith("&body="))));
}

}  // namespace
}  // namespace velmor
