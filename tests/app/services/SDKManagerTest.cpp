#include "app/services/SDKManager.h"

#include <filesystem>
#include <thread>

#include "app/player/PDM.h"
#include "app/player/PlayerGD.h"
#include "framework/storage/AccountDataManager.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SafeFile.h"
#include "support/RecordingBridgeClass.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class SDKManagerTest : public SceneTest {
protected:
    SDKManagerTest() { SDKManager::RegisterDesktopClasses(); }

    // The fake must be registered before Init, which already calls the device: SetStrictMode is
    // the first call recorded. The step follows because messages are heard from the first frame
    // on.
    std::shared_ptr<RecordingBridgeClass> InitWithFakeDevice() {
        const auto device = RecordingBridgeClass::RegisterAs(SDKManager::DeviceClassName);
        sdk.Init();
        Step();
        return device;
    }

    // Bound before the constructor's body runs, so the instance exists before the desktop classes
    // are registered; Init comes later, in the tests.
    SDKManager& sdk = SDKManager::I();
};

TEST_F(SDKManagerTest, CallsReachTheDeviceByTheirWireNames) {
    const auto device = InitWithFakeDevice();
    // The device knows its methods by these exact spellings, "GetSystemyLanguage" included, so
    // they must not be tidied on one side alone.
    device->answers = {{"GetSystemyLanguage", "fr-FR"}, {"IsInstallApp", true}, {"GetUniqueId", "abc"}};
    device->failingMethod = "SavePicToPhoto";
    sdk.SendEmail("to", "title", "body");
    sdk.Vibrate(0.5f);
    EXPECT_EQ(sdk.GetSystemLanguage(), "fr-FR");
    EXPECT_TRUE(sdk.IsInstallApp("app"));
    // This is the MD5 of "abc", the unique id answered above, so the raw id is not what the game
    // gets.
    EXPECT_EQ(sdk.GetMacAddr(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(sdk.SavePicToDICM("a.png"));
    // The failing call gave false instead of throwing, and left one fault, which is taken here. It
    // still shows among the calls below.
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_THAT(device->calls,
                ElementsAre("SetStrictMode()", "SendEmail(to, title, body)", "Vibrator(0.5)", "GetSystemyLanguage()",
                            "IsInstallApp(app)", "GetUniqueId()", "SavePicToPhoto(a.png, BingoVelmor)"));
}

TEST_F(SDKManagerTest, MessagesGoToTheLatestHandlerOfTheirTag) {
    InitWithFakeDevice();
    std::vector<std::string> log;
    sdk.AddEvent("shop", [&](int, const std::optional<std::string>&) { log.push_back("replaced"); });
    sdk.AddEvent("shop", [&](int code, const std::optional<std::string>& data) {
        // The handler removes itself while it runs and then still uses its captures and `data`, so
        // both must outlive the removal. It also means that the second "shop" message finds no
        // handler.
        sdk.RemoveEvent("shop");
        log.push_back(fmt::format("{} {}", code, data.value()));
    });
    // A null handler must not displace the one in place.
    sdk.AddEvent("shop", nullptr);
    sdk.TakePhoto(2, "photo.jpg", [&] { log.push_back("photo"); });
    for (const char* json : {"", "{}", R"({"tag":"takephoto"})", R"({"tag":"takephoto","code":1})"})
        sdk.AndroidToGame(json);
    for (int i = 0; i < 2; ++i) DeviceBridge::SendToGame("shop", 3, R"({"id":1})");
    Step();
    EXPECT_THAT(log, ElementsAre("photo", R"(3 {"id":1})"));
}

TEST_F(SDKManagerTest, ADataThatIsNoTextArrivesAsNone) {
    // A missing data arrives as an empty text, but one that is present and no text, null included,
    // arrives as nullopt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"tag":"shop"})", ""},
        {R"({"tag":"shop","data":"gems"})", "gems"},
        {R"({"tag":"shop","data":""})", ""},
        {R"({"tag":"shop","data":7})", std::nullopt},
        {R"({"tag":"shop","data":null})", std::nullopt},
        {R"({"tag":"shop","data":{"sku":"gems"}})", std::nullopt},
    };
    for (const auto& [json, expected] : cases) {
        std::vector<std::optional<std::string>> heard;
        // Each turn replaces the handler of the turn before, which refers to a `heard` that is
        // gone.
        sdk.AddEvent("shop", [&](int, const std::optional<std::string>& data) { heard.push_back(data); });
        sdk.AndroidToGame(json);
        EXPECT_THAT(heard, ElementsAre(expected)) << json;
    }
}

TEST_F(SDKManagerTest, TheDesktopStandInAnswersEveryCall) {
    const auto clipboard = std::make_shared<RecordingClipboard>();
    Device::Current().clipboard = clipboard;
    const std::string picture = DeviceInfo::Current().persistentDataPath + "/shot.png";
    SafeFile::Replace(picture, "pixels");
    sdk.Init();
    sdk.Vibrate(1);
    sdk.GetDevicedAdId();
    sdk.CopyToClipBoard("code");
    sdk.ShareText("title", "text");
    sdk.SharePic("a.png", "title", "look");
    // The desktop shares by copying: the titles are dropped, and a picture becomes its text and
    // its path on two lines.
    EXPECT_THAT(clipboard->copied, ElementsAre("code", "text", "look\na.png"));
    EXPECT_TRUE(sdk.SavePicToDICM(picture));
    EXPECT_TRUE(sdk.CloseActivity("ad"));
    EXPECT_FALSE(sdk.IsInstallApp("app"));
    EXPECT_EQ(sdk.GetMacAddr().size(), 32u);
    // This exception reaches the caller, unlike the failure of SavePicToDICM on the fake device.
    EXPECT_THROW(sdk.TestException("boom"), std::runtime_error);
}

TEST_F(SDKManagerTest, OffAndroidTheDeviceIsNeverCalled) {
    // The profile has to be set before Init, or its own SetStrictMode call would reach the fake.
    DeviceInfo::Current().profile = DeviceProfile::Desktop;
    DeviceInfo::Current().hardwareAddress = "0A1B2C3D4E5F";
    const auto device = InitWithFakeDevice();
    sdk.TakePhoto(2, "photo.jpg", [] { ADD_FAILURE(); });
    sdk.AndroidToGame(R"({"tag":"takephoto","code":1})");
    EXPECT_FALSE(sdk.SavePicToDICM("a.png"));
    // Off Android the hardware address is given as it stands, not hashed.
    EXPECT_EQ(sdk.GetMacAddr(), "0A1B2C3D4E5F");
    sdk.QuitGame();
    EXPECT_TRUE(scene->IsQuitRequested());
    EXPECT_TRUE(device->calls.empty());
}

TEST_F(SDKManagerTest, QuittingWritesAChangeOfTheSameFrame) {
    sdk.Init();
    PDM::ChangeAccount("Guest");
    PlayerGD::w().CoinCount = 987654;
    // No frame runs between the change and this call, so quitting itself has to see that the
    // change is saved.
    sdk.QuitGame();
    EXPECT_TRUE(scene->IsQuitRequested());
    const Bytes file = SafeFile::Read(AccountDataManager::gameDataFile());
    EXPECT_THAT(std::string(file.begin(), file.end()), testing::HasSubstr(R"("CoinCount":987654)"));
}

TEST_F(SDKManagerTest, AnEscapedExceptionLeavesItsStoryInTheCrashLog) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "crash-log";
    // A log left by an earlier run would let the test pass without a new one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    sdk.SetExceptionHandler(folder.string() + "/");
    // The exception is thrown on a thread of its own, where nothing catches it, so it ends the
    // process. That happens in the child process of the death test, and the log on disk is what
    // the parent can read afterwards.
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("the reels jammed"); }).join(), "");
    const Bytes log = SafeFile::Read(folder / "crash.log");
    EXPECT_THAT(std::string(log.begin(), log.end()), testing::HasSubstr("the reels jammed"));
}

}  // namespace
}  // namespace velmor
