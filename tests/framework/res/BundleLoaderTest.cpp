/*
 * Writes small bundles to disk, lets the resource and window managers load from them, and checks
 * what stays loaded, who is answered and how failures end. Install writes the bundles and a
 * manifest, starts the resource manager and steps until it is ready; tests of damage then spoil
 * the files before the first load. Asynchronous loads need several frames, so each test asks
 * first, steps, and then compares the collected answers. An unload drops bundles whose objects are
 * gone and which no loaded bundle depends on.
 */
#include "framework/res/BundleLoader.h"

#include <fstream>

#include "framework/AppConst.h"
#include "framework/res/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "support/FrameworkTest.h"
#include "support/LogRecorder.h"

namespace velmor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class BundleLoaderTest : public FrameworkTest {
protected:
    BundleLoaderTest() {
        // The mode is static and outlives the fixture, so the destructor switches it off again for
        // the tests that follow.
        AppConst::BundleMode = true;
        std::filesystem::create_directories(AppConst::ResDir());
    }
    ~BundleLoaderTest() override { AppConst::BundleMode = false; }

    static void Write(const std::string& name, const BundleArchive& archive) {
        const Bytes bytes = archive.ToBytes();
        std::ofstream(AppConst::ResDir() + name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    }

    /// A bundle that holds a template "Box".
    static void WriteBox(const std::string& name) {
        const std::string box = "<Node/>";
        Write(name + ".bndl", {{""}, {{"Box.xml", Bytes(box.begin(), box.end())}}});
    }

    void Install(const std::map<std::string, std::vector<std::string>>& bundles) {
        AssetBundleManifest manifest;
        for (const auto& [name, dependencies] : bundles) {
            // Naming the entry creates it even when the list of dependencies is empty. Without an
            // entry, the bundle would count as unlisted and could not be loaded.
            manifest.bundles[name + ".bndl"];
            for (const std::string& dependency : dependencies)
                manifest.bundles[name + ".bndl"].push_back(dependency + ".bndl");
            WriteBox(name);
        }
        Write(AppConst::AssetDir, {{""}, {{"AssetBundleManifest.manifest", manifest.ToBytes()}}});
        // Reads the manifest, which therefore has to be on disk by now. The two frames let the
        // start finish before a test asks for anything.
        resources.Initialize(AppConst::AssetDir, {});
        Step(2);
    }

    static bool IsLoaded(const std::string& name) {
        return bool(BundleLoader::I().GetLoadedAssetBundle(name + ".bndl"));
    }

    ResourceManager& resources = ResourceManager::I();
    LogRecorder log;
};

TEST_F(BundleLoaderTest, ASharedDependencyStaysUntilItsLastUserGoesHoweverManyThereAre) {
    Install({{"a", {"1", "2", "3", "4", "5", "6", "7"}},
             {"b", {"a"}},
             {"c", {"7"}},
             {"1", {}},
             {"2", {}},
             {"3", {}},
             {"4", {}},
             {"5", {}},
             {"6", {}},
             {"7", {}}});
    // The paths map to file names in lower case without the closing slash, so "A/" is a.bndl. Its
    // object is destroyed at once, which leaves b as the one reason to keep a.
    resources.LoadAsset<Node>("A/", "Box")->Destroy();
    const Ref<Node> b = resources.LoadAsset<Node>("B/", "Box");
    const Ref<Node> c = resources.LoadAsset<Node>("C/", "Box");
    // Repeated passes must not count the same lost user twice, or a would go while b still needs
    // it.
    for (int pass = 0; pass < 3; ++pass) resources.UnloadUnUseAssetBundle(false);
    EXPECT_TRUE(IsLoaded("a") && IsLoaded("1"));

    b->Destroy();
    // One call takes the whole chain: b, then a, then the dependencies a alone was using. 7 stays
    // because c needs it too.
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_FALSE(IsLoaded("a") || IsLoaded("b") || IsLoaded("6"));
    EXPECT_TRUE(IsLoaded("7"));

    c->Destroy();
    // A permanent bundle holds its dependencies as well, even with no object left. Once the mark
    // is lifted, the next unload takes both.
    resources.SetAssetBundlePermanent("C/", true);
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_TRUE(IsLoaded("7"));
    resources.SetAssetBundlePermanent("C/", false);
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_FALSE(IsLoaded("7"));
}

TEST_F(BundleLoaderTest, RequestsAreJoinedAndADependencyInFlightIsAwaitedAndCounted) {
    Install({{"user", {"shared"}}, {"shared", {"deep"}}, {"deep", {}}});
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& bundle, const std::string& asset) {
        resources.LoadAsset<Node>(bundle, asset, ResourceManager::Answer<Node>([&, bundle](Ref<Node> node) {
                                      answers.push_back(node ? bundle : "nothing");
                                      // With its own object gone, the shared bundle is kept by the
                                      // user bundle alone. It was requested while shared was still
                                      // loading, so this shows that the dependency was counted all
                                      // the same.
                                      if (node && bundle == "Shared") node->Destroy();
                                  }));
    };
    ask("Shared", "Box");
    ask("User", "Box");
    // Joins the load already under way. The bundle can be read but has no such asset, so the
    // answer is nothing, and it comes before that of the user bundle, which has more to load.
    ask("Shared", "Missing");
    Step(6);
    EXPECT_THAT(answers, ElementsAre("Shared", "nothing", "User"));
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_TRUE(IsLoaded("shared") && IsLoaded("deep"));
}

TEST_F(BundleLoaderTest, EveryLoadAnswersOnceWithNothingWhenItsBundleCannotBeRead) {
    Install({{"cut", {"part"}}, {"part", {}}, {"gone", {}}});
    // Three kinds of failure follow: a file cut short, a listed bundle without a file, and a name
    // the manifest does not know.
    std::filesystem::resize_file(AppConst::ResDir() + "cut.bndl", 30);
    std::filesystem::remove(AppConst::ResDir() + "gone.bndl");
    std::vector<std::string> answers;
    const auto ask = [&](const std::string& bundle) {
        return ResourceManager::Answer<Node>(
            [&answers, bundle](Ref<Node> node) { answers.push_back(bundle + (node ? " made" : " not made")); });
    };
    resources.LoadAsset<Node>("Cut", "Box", ask("cut"));
    resources.LoadAsset<Node>("Cut", "Box", ask("cut"));
    resources.LoadAsset<Node>("Gone", "Box", ask("gone"));
    resources.LoadAsset<Node>("No/Such", "Box", ask("unlisted"));
    resources.LoadSpecilAsset<Node>("No/Such", "Box", ask("special"));
    // An unlisted bundle is refused inside the call, so its answer is there before any frame. The
    // special load of the same name answers later.
    EXPECT_THAT(answers, ElementsAre("unlisted not made"));
    Step(6);
    EXPECT_THAT(answers, UnorderedElementsAre("unlisted not made", "cut not made", "cut not made", "gone not made",
                                              "special not made"));
    // The dependency itself was sound, but it must not stay loaded for a bundle that could not be
    // read.
    EXPECT_FALSE(IsLoaded("part"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("OnLoadAsset--->>>cut.bndl")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("GetRealAssetPath Error:>>no_such.bndl")));
    EXPECT_THAT(BundleLoader::I().Unreadable(), ElementsAre("cut.bndl", "gone.bndl", "no_such.bndl"));

    // Mended, it is read at the next request.
    WriteBox("cut");
    answers.clear();
    resources.LoadAsset<Node>("Cut", "Box", ask("cut"));
    Step(6);
    EXPECT_THAT(answers, ElementsAre("cut made"));
}

TEST_F(BundleLoaderTest, ADamagedManifestStillEndsTheStartAndLeavesEveryBundleNotMade) {
    WriteBox("box");
    std::ofstream(AppConst::ResDir() + AppConst::AssetDir, std::ios::binary) << std::string(64, '\x5a');
    int started = 0;
    resources.Initialize(AppConst::AssetDir, [&] { ++started; });
    Step(2);
    EXPECT_EQ(started, 1);
    int answers = 0;
    // Failure adds 1 and success 100, so a total of 1 means exactly one answer, and that with
    // nothing. It arrives without a step, as for any unlisted bundle.
    resources.LoadAsset<Node>("Box", "Box",
                              ResourceManager::Answer<Node>([&](Ref<Node> node) { answers += node ? 100 : 1; }));
    EXPECT_EQ(answers, 1);
}

TEST_F(BundleLoaderTest, AWindowWhoseBundleCannotBeReadIsNotMadeAndTheNextOpenTriesAgain) {
    Install({{"ui_window", {}}});
    std::ofstream(AppConst::ResDir() + "ui_window.bndl", std::ios::binary) << std::string(64, '\x5a');
    const auto window = std::make_shared<GameAsset>("UI/Window", "Box");
    UIManager& ui = UIManager::I();
    int notMade = 0;
    const UIManager::OpenCallback opened = [](Ref<Node> screen) { screen->SetName("Opened"); };
    ui.OpenUIOrElse(window, opened, [&] { ++notMade; });
    Step(6);
    EXPECT_EQ(notMade, 1);
    // A failed opening must leave neither an entry for the window nor a current window behind, or
    // the next attempt would take it for open.
    EXPECT_FALSE(ui.GetUI(window) || ui.NowUI);

    int answers = 0;
    ui.LoadTemplateItem<UIManager::UIItem>(window, [&](UIManager::UIItemPtr item) { answers += item ? 100 : 1; });
    Step(6);
    EXPECT_EQ(answers, 1) << "a second failure answers as the first did";

    WriteBox("ui_window");
    ui.OpenUIOrElse(window, opened, [&] { ++notMade; });
    Step(6);
    // Still 1: the attempt after the repair succeeds and does not call its failure callback.
    EXPECT_EQ(notMade, 1);
    EXPECT_EQ(Require(ui.GetUI(window)).Name(), "Opened");
    EXPECT_EQ(ui.NowUI, window);
}

TEST_F(BundleLoaderTest, ASpecialLoadFallsBackOnTheShippedFiles) {
    std::shared_ptr<TextAsset> text;
    // No bundles are installed in this test, so although bundle mode is on, the text has to come
    // from elsewhere.
    resources.LoadSpecilAsset<TextAsset>("GameData/ExcleTable/", "Config",
                                         [&](std::shared_ptr<TextAsset> loaded) { text = loaded; });
    Step(4);
    EXPECT_TRUE(text);
}

TEST_F(BundleLoaderTest, OnlyAThoroughUnloadTakesThePicturesAway) {
    BundleLoader::InstallShippedBundles();
    resources.Initialize(AppConst::AssetDir, {});
    Step(2);
    for (const bool thorough : {false, true}) {
        const Ref<Node> owner = Node::Create("Owner");
        // The sprite's bundle is tied to the owner node and counts as unused once that is
        // destroyed, even though the test still holds the sprite.
        const SpritePtr sprite = resources.LoadAsset<Sprite>("CommonAssets/Sprite/", "HeadPic/1", Ref<Object>(owner));
        owner->Destroy();
        resources.UnloadUnUseAssetBundle(thorough);
        EXPECT_FALSE(IsLoaded("commonassets_sprite"));
        // After the plain unload the picture keeps its pixels for those who still hold it; after
        // the thorough one a width of 1 is left. The second round loads it anew, since the first
        // unload dropped the bundle.
        EXPECT_EQ(Require(sprite).texture->Pixels().width == 1, thorough);
    }
}

TEST_F(BundleLoaderTest, AWindowAskedForAgainWhileItsBundleLoadsOpensOnceAndAnswersEachRequest) {
    Install({{"user", {}}});
    UIManager& ui = UIManager::I();
    const auto box = std::make_shared<GameAsset>("User", "Box");
    std::vector<std::string> answers;
    const auto note = [&](const char* answer) { return [&answers, answer](Ref<Node>) { answers.push_back(answer); }; };
    ui.OpenUI(box, note("first"));
    EXPECT_EQ(ui.StateOf(box), ScreenState::Opening);
    // The window is still opening, so this request joins the first instead of starting a second
    // screen. Both openers are answered, in the order they asked.
    ui.OpenUIThen(box, note("second"), [&] { answers.push_back("closed"); });
    Step(6);
    EXPECT_THAT(answers, ElementsAre("first", "second"));
    EXPECT_EQ(ui.StateOf(box), ScreenState::Open);
    EXPECT_EQ(ui.OpenScreens().size(), 1u);
    // The close callback runs within this call, so no step is needed before the check.
    ui.Close(box, true, true);
    EXPECT_THAT(answers, ElementsAre("first", "second", "closed"));
}

TEST_F(BundleLoaderTest, AnOpenerThatThrowsAsItsWindowIsMadeCostsTheOthersNothing) {
    Install({{"user", {}}});
    UIManager& ui = UIManager::I();
    const auto box = std::make_shared<GameAsset>("User", "Box");
    std::vector<std::string> answers;
    ui.OpenUI(box, [](Ref<Node>) { throw std::runtime_error("the opener fails"); });
    ui.OpenUIThen(
        box, [&](Ref<Node>) { answers.push_back("second"); }, [&] { answers.push_back("closed"); });
    // Asked for while the window is still loading. The twelve frames have to cover both the load
    // and the delay of 0.2.
    ui.DelayColse(box, 0.2f, true, true);
    Step(12);
    EXPECT_THAT(answers, ElementsAre("second", "closed"));
    EXPECT_EQ(ui.StateOf(box), ScreenState::Closed);
    // The exception is recorded once, and neither the second opener nor the close callback is lost
    // to it.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("the opener fails")));
}

TEST_F(BundleLoaderTest, AWindowClosedWhileItsBundleLoadsClosesAsSoonAsItIsMadeAndItsOpenersAreToldOnce) {
    Install({{"user", {}}});
    UIManager& ui = UIManager::I();
    const auto box = std::make_shared<GameAsset>("User", "Box");
    // Each of these is called while the window is in the Opening state, where there is nothing to
    // hide or destroy yet. The request has to be kept until the window is made.
    const std::vector<std::pair<const char*, std::function<void()>>> closes{
        {"delayed", [&] { ui.DelayColse(box, 0.4f, true, true); }},
        {"by its clip", [&] { EXPECT_EQ(ui.CloseWindow(box, {}, 0.5f), 0); }},
        {"hidden", [&] { ui.Close(box, false, false); }},
        {"destroyed", [&] { ui.Close(box, true, true); }},
        {"with all", [&] { ui.CloseAll({}, true, true); }},
    };
    for (const auto& [name, close] : closes) {
        std::vector<std::string> answers;
        const auto note = [&](const char* answer) { return [&answers, answer] { answers.push_back(answer); }; };
        ui.OpenUIThen(
            box, [&](Ref<Node>) { answers.push_back("filled"); }, note("closed"));
        ui.OpenUIOrElse(
            box, [&](Ref<Node>) { answers.push_back("filled again"); }, note("not made"));
        ASSERT_EQ(ui.StateOf(box), ScreenState::Opening) << name;
        close();
        Step(6);
        // The window does get made, so both openers fill it and "not made" stays silent; the close
        // is then reported a single time.
        EXPECT_THAT(answers, ElementsAre("filled", "filled again", "closed")) << name;
        EXPECT_EQ(ui.StateOf(box), ScreenState::Closed) << name;
        EXPECT_TRUE(ui.OpenScreens().empty() && !ui.NowUI) << name;
        // The "hidden" case leaves a window that still exists. Destroying it frees the bundle, so
        // that the unload below can take it.
        ui.Close(box, true, true);
        resources.UnloadUnUseAssetBundle(false);  // so that the next opening loads it again
    }

    // The request that comes last wins.
    ui.OpenUI(box);
    ui.DelayColse(box, 0.4f, true, true);
    // Opening again withdraws the delayed close, which would otherwise shut the window as soon as
    // it was made.
    ui.OpenUI(box);
    Step(6);
    EXPECT_EQ(ui.StateOf(box), ScreenState::Open);
    EXPECT_EQ(ui.NowUI, box);
}

}  // namespace
}  // namespace velmor
