/*
 * Tests preferences, links, mail and photos against files in the scene's data folder.
 * RestartHooks::RunAll plays the part of a restart: it drops what is held in memory, so a value
 * read afterwards must come from disk. Replies of the device class arrive as JSON text in
 * messages, and an observer on SafeFile makes reads or writes fail on demand. Links go to a
 * recording opener, or to a script found through PATH and run in real time.
 */
#include "platform/device/Device.h"

#include <sys/stat.h>

#include <thread>

#include "platform/device/DesktopClasses.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/device/SafeFile.h"
#include "shared/core/RestartHooks.h"
#include "support/SceneTest.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string DataFile(const std::string& name) {
    return DeviceInfo::Current().persistentDataPath + "/" + name;
}

class DeviceTest : public SceneTest {
protected:
    DeviceTest() {
        DeviceBridge::SetReceiver([this](const std::string& json) { messages.push_back(json); });
    }

    BridgeClassPtr device = MakeDesktopDeviceClass();
    std::vector<std::string> messages;
};

TEST_F(DeviceTest, PreferencesAreSavedOnFocusLossAndOnExit) {
    Preferences::SetInt("music", 0);
    Preferences::SetString("name", "Zoë \"Z\"");
    scene->SetFocus(false);
    RestartHooks::RunAll();
    // The defaults asked for differ from the stored values, so a lost file cannot pass for a saved
    // one.
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    Preferences::DeleteKey("music");
    // Ending the scene stands for leaving the game, and has to write the deletion without a call
    // to Save.
    scene.reset();
    RestartHooks::RunAll();
    EXPECT_FALSE(Preferences::HasKey("music"));
    EXPECT_TRUE(Preferences::HasKey("name"));
}

TEST_F(DeviceTest, PreferencesThatCouldNotBeWrittenAreTriedAgainEveryFewSeconds) {
    int tries = 0;
    bool full = true;
    SafeFile::Observe([&](SafeFile::Step step, const std::filesystem::path&) {
        if (step != SafeFile::Step::Write) return;
        ++tries;
        if (full) throw std::runtime_error("disk full");
    });
    Preferences::SetInt("music", 0);
    Preferences::Save();
    Wait(12);
    // More than one try shows that it is repeated, and at most 12 in 12 s that it is not done on
    // every frame.
    EXPECT_THAT(tries, testing::AllOf(testing::Ge(3), testing::Le(12)));
    EXPECT_FALSE(std::filesystem::exists(DataFile("preferences.json")));

    full = false;  // room on the disk again, and nothing else changes
    Wait(5);
    const int triesToGoThrough = tries;
    Wait(12);
    EXPECT_EQ(tries, triesToGoThrough) << "nothing is tried once the write has gone through";
    RestartHooks::RunAll();  // killed
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
}

TEST_F(DeviceTest, DamagedPreferencesAreKeptAside) {
    // Cut off in the middle, so it cannot be parsed. The first Get moves it aside, and
    // TakeStartedAfresh reports that once and then forgets it.
    SafeFile::Replace(DataFile("preferences.json"), "{\"music\": ");
    EXPECT_EQ(Preferences::GetInt("music", 1), 1);
    const Bytes kept = SafeFile::Read(DataFile("preferences.json.damaged"));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "{\"music\": ");
    EXPECT_TRUE(Preferences::TakeStartedAfresh());
    EXPECT_FALSE(Preferences::TakeStartedAfresh());
}

TEST_F(DeviceTest, WhatStandsInThePreferencesPlaceIsKeptAsideAndTheyAreSavedAgain) {
    namespace fs = std::filesystem;
    // An ASSERT inside these functions ends just the function, and the test goes on.
    const std::pair<const char*, std::function<void(const std::string&)>> things[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a file too large, whole settings and then zeros",
         [](const std::string& path) {
             SafeFile::Replace(path, R"({"music": 2})");
             // One byte over 64 MiB, filled up with zeros. The 2 at its start must not be taken:
             // the test expects the default of 1.
             fs::resize_file(path, (std::uintmax_t(64) << 20) + 1);
         }},
    };
    for (const auto& [name, make] : things) {
        SCOPED_TRACE(name);
        const std::string file = DataFile("preferences.json");
        make(file);
        // Read before the first Get, because that moves the thing aside.
        const fs::file_type type = fs::symlink_status(file).type();
        EXPECT_EQ(Preferences::GetInt("music", 1), 1);
        EXPECT_TRUE(Preferences::TakeStartedAfresh());
        EXPECT_EQ(fs::symlink_status(file + ".damaged").type(), type);
        Preferences::SetInt("music", 0);
        Preferences::Save();
        RestartHooks::RunAll();
        EXPECT_EQ(Preferences::GetInt("music", 1), 0);
        // Clears both places and the values in memory, or the next thing would be met by the 0
        // saved here.
        fs::remove(file);
        fs::remove_all(file + ".damaged");
        RestartHooks::RunAll();
    }
}

TEST_F(DeviceTest, PreferencesThatMayNotBeReadAreNeitherMovedNorWrittenOver) {
    SafeFile::Replace(DataFile("preferences.json"), R"({"music": 0})");
    SafeFile::Observe([](SafeFile::Step step, const std::filesystem::path& path) {
        if (step == SafeFile::Step::Read)
            throw std::filesystem::filesystem_error("forbidden", path, make_error_code(std::errc::permission_denied));
    });
    EXPECT_EQ(Preferences::GetInt("music", 1), 1);
    EXPECT_FALSE(Preferences::TakeStartedAfresh()) << "they may be whole";
    Preferences::SetInt("music", 2);
    scene->SetFocus(false);
    Wait(5);
    // Drops the observer as well as the 2 held in memory, so the 0 read next shows that the file
    // was left as it was.
    RestartHooks::RunAll();  // they may be read again
    EXPECT_EQ(Preferences::GetInt("music", 1), 0);
    EXPECT_FALSE(std::filesystem::exists(DataFile("preferences.json.damaged")));
}

TEST_F(DeviceTest, TheDeviceIdOutlastsARestart) {
    const auto id = device->Call("GetUniqueId").As<std::string>();
    EXPECT_EQ(id.size(), 32u);
    RestartHooks::RunAll();
    EXPECT_EQ(device->Call("GetUniqueId").As<std::string>(), id);
}

TEST_F(DeviceTest, OnlyWebAndMailLinksAreOpenedButEveryLinkTakesTheFocusAway) {
    const auto opener = std::make_shared<RecordingUrlOpener>();
    Device::Current().urlOpener = opener;
    // Four of these are refused, yet the focus goes for one frame in each case, so a caller sees
    // the same whether or not something opened.
    for (const char* url : {"", "market://details?id=x", "--help", "file:///etc/passwd", "https://example.com/a b"}) {
        Device::OpenUrl(url);
        Step();
        EXPECT_FALSE(scene->HasFocus()) << url;
        Step();
        EXPECT_TRUE(scene->HasFocus()) << url;
    }
    // The & and the line break are escaped, since a bare & would begin another field of the mail
    // link.
    device->Call("SendEmail", {"help@example.com", "Q&A", "a\nb"});
    EXPECT_THAT(opener->opened,
                ElementsAre("https://example.com/a b", "mailto:help@example.com?subject=Q%26A&body=a%0Ab"));
}

TEST_F(DeviceTest, AMailThatNoAppTakesIsAnsweredWithTheReason) {
    const auto opener = std::make_shared<RecordingUrlOpener>();
    opener->refusal = "no mail app";
    Device::Current().urlOpener = opener;
    device->Call("SendEmail", {"help@example.com", "Q", ""});
    Step(2);
    EXPECT_THAT(messages, ElementsAre(R"({"tag":"sendemail","code":0,"data":"no mail app"})"));
}

/// The desktop's opener, with a stand-in for `xdg-open` that notes its arguments and ends as it is told.
class SystemOpenerTest : public DeviceTest {
protected:
    // PATH is saved before the body replaces it, and put back at the end, since the environment is
    // shared by the whole process.
    SystemOpenerTest() : _path(std::getenv("PATH")) {
        Device::Current().UseDesktop();
        std::filesystem::create_directories(DataFile("bin"));
        // The folder is still empty, so xdg-open cannot be found until InstallOpener puts the
        // script there.
        setenv("PATH", DataFile("bin").c_str(), 1);
    }
    ~SystemOpenerTest() override { setenv("PATH", _path.c_str(), 1); }

    void InstallOpener(int exitCode) {
        // The script notes the number of arguments and the first one. It writes to a .part file
        // and moves that into place, so the notes are never seen half written; mv needs its full
        // path because PATH holds just the script's folder.
        const std::string script =
            fmt::format("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '{}.part'\n/bin/mv '{}.part' '{}'\nexit {}\n",
                        Noted(), Noted(), Noted(), exitCode);
        SafeFile::Replace(DataFile("bin/xdg-open"), script);
        std::filesystem::permissions(DataFile("bin/xdg-open"), std::filesystem::perms::owner_all);
    }

    static std::string Noted() { return DataFile("arguments"); }

    /// Runs frames in real time, as the opener does, until it is done or the wait is over.
    std::vector<std::string> OpenAndWait(const std::string& url, bool untilFailure) {
        std::vector<std::string> failures;
        Device::OpenUrl(url, [&](const std::string& why) { failures.push_back(why); });
        // Ends after 500 pauses of 10 ms, about 5 s, even if no answer comes.
        for (int i = 0; i < 500 && (untilFailure ? failures.empty() : !std::filesystem::exists(Noted())); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // About 0.2 s more, so that a late or second failure is also collected.
        for (int i = 0; i < 20; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return failures;
    }

private:
    std::string _path;
};

TEST_F(SystemOpenerTest, TheLinkIsOneArgumentAndAFailureToStartOrToOpenIsTold) {
    EXPECT_THAT(OpenAndWait("mailto:a@example.com", true), ElementsAre(HasSubstr("cannot start xdg-open")));

    InstallOpener(3);
    EXPECT_THAT(OpenAndWait("mailto:a@example.com", true), ElementsAre(HasSubstr("it ended with 3")));

    InstallOpener(0);
    // A shell would split this at the blank and run what follows the semicolon. The script must
    // see one argument with the text unchanged.
    const std::string url = "https://example.com/a b;$(touch x)'";
    EXPECT_THAT(OpenAndWait(url, false), testing::IsEmpty());
    const Bytes noted = SafeFile::Read(Noted());
    EXPECT_EQ(std::string(noted.begin(), noted.end()), "1\n" + url + "\n");
}

TEST_F(DeviceTest, APhotoIsAskedForUntilAPictureIsDroppedOrThePlayerCancels) {
    SafeFile::Replace(DataFile("notes.txt"), "no picture");
    SafeFile::Replace(DataFile("wide.png"), Bitmap(1000, 600, {200, 0, 0, 255}).EncodePng());
    PhotoPicker& picker = *Device::Current().photoPicker;

    device->Call("TakePhoto", {2, DataFile("Temp/photo.jpg")});
    Step();
    Show("photo-prompt");
    Tap("PhotoPrompt/Content/Cancel");
    // Dropped after the cancel, this must not lead to a second answer.
    picker.OnFileDropped(DataFile("wide.png"));
    Step();
    EXPECT_THAT(std::exchange(messages, {}), ElementsAre(R"({"tag":"takephoto","code":0,"data":""})"));

    device->Call("TakePhoto", {2, DataFile("Temp/photo.jpg")});
    for (const char* wrong : {"notes.txt", "missing.png", ""}) picker.OnFileDropped(DataFile(wrong));
    EXPECT_THAT(TextOf("Hint"), HasSubstr("not a picture"));
    picker.OnFileDropped(DataFile("wide.png"));
    EXPECT_FALSE(TryFind("PhotoPrompt"));
    EXPECT_TRUE(messages.empty());
    Step();
    EXPECT_THAT(messages, ElementsAre(HasSubstr(R"("code":1)")));
    const Bitmap photo = Bitmap::Decode(SafeFile::Read(DataFile("Temp/photo.jpg"))).value();
    // A 1000 × 600 picture comes out as a 300 × 300 square. The last corner is still red, so the
    // square is filled; the margin of 4 allows for lossy compression.
    EXPECT_EQ(std::pair(photo.width, photo.height), std::pair(300, 300));
    EXPECT_NEAR(photo.At(299, 299).r, 200, 4);
}

TEST(DeviceInfoTest, TheCultureComesFromTheLocale) {
    // The part after the dot or @ is dropped and _ becomes -; the plain C locale gives en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"C.UTF-8", "en-US"}};
    for (const auto& [locale, culture] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(DeviceInfo::SystemCulture(), culture);
    }
    unsetenv("LC_ALL");
}

}  // namespace
}  // namespace velmor
