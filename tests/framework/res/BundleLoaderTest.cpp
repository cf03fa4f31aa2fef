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

class BundleLoaderTest : public FrameworkTest {
protected:
    BundleLoaderTest() {
        AppConst::BundleMode = true;
        std::filesystem::create_directories(AppConst::ResDir());
    }
    ~BundleLoaderTest() override { AppConst::BundleMode = false; }

    static void Write(const std::string& name, const BundleArchive& archive) {
        const Bytes bytes = archive.ToBytes();
        std::ofstream(AppConst::ResDir() + name, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    }

    /// Each bundle holds a template "Box".
    void Install(const std::map<std::string, std::vector<std::string>>& bundles) {
        const std::string box = "<Node/>";
        AssetBundleManifest manifest;
        for (const auto& [name, dependencies] : bundles) {
            manifest.bundles[name + ".bndl"];
            for (const std::string& dependency : dependencies)
                manifest.bundles[name + ".bndl"].push_back(dependency + ".bndl");
            Write(name + ".bndl", {{""}, {{"Box.xml", Bytes(box.begin(), box.end())}}});
        }
        Write(AppConst::AssetDir, {{""}, {{"AssetBundleManifest.manifest", manifest.ToBytes()}}});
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
    resources.LoadAsset<Node>("A/", "Box")->Destroy();
    const Ref<Node> b = resources.LoadAsset<Node>("B/", "Box");
    const Ref<Node> c = resources.LoadAsset<Node>("C/", "Box");
    for (int pass = 0; pass < 3; ++pass) resources.UnloadUnUseAssetBundle(false);
    EXPECT_TRUE(IsLoaded("a") && IsLoaded("1"));

    b->Destroy();
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_FALSE(IsLoaded("a") || IsLoaded("b") || IsLoaded("6"));
    EXPECT_TRUE(IsLoaded("7"));

    c->Destroy();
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
                                      if (node && bundle == "Shared") node->Destroy();
                                  }));
    };
    ask("Shared", "Box");
    ask("User", "Box");
    ask("Shared", "Missing");
    Step(6);
    EXPECT_THAT(answers, ElementsAre("Shared", "nothing", "User"));
    resources.UnloadUnUseAssetBundle(false);
    EXPECT_TRUE(IsLoaded("shared") && IsLoaded("deep"));
}

TEST_F(BundleLoaderTest, OnlyASpecialLoadAnswersForABundleThatCannotBeRead) {
    Install({{"cut", {"part"}}, {"part", {}}});
    std::filesystem::resize_file(AppConst::ResDir() + "cut.bndl", 30);
    int answers = 0;
    const ResourceManager::Answer<Node> count = [&](Ref<Node> node) { answers += node ? 100 : 1; };
    resources.LoadAsset<Node>("Cut", "Box", count);
    resources.LoadAsset<Node>("No/Such", "Box", count);
    resources.LoadSpecilAsset<Node>("No/Such", "Box", count);
    Step(6);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(IsLoaded("part"));
    EXPECT_THAT(log.lines, Contains(HasSubstr("OnLoadAsset--->>>cut.bndl")));
    EXPECT_THAT(log.lines, Contains(HasSubstr("GetRealAssetPath Error:>>no_such.bndl")));
}

TEST_F(BundleLoaderTest, ASpecialLoadFallsBackOnTheShippedFiles) {
    std::shared_ptr<TextAsset> text;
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
        const SpritePtr sprite = resources.LoadAsset<Sprite>("CommonAssets/Sprite/", "HeadPic/1", Ref<Object>(owner));
        owner->Destroy();
        resources.UnloadUnUseAssetBundle(thorough);
        EXPECT_FALSE(IsLoaded("commonassets_sprite"));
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
    ui.OpenUIThen(box, note("second"), [&] { answers.push_back("closed"); });
    Step(6);
    EXPECT_THAT(answers, ElementsAre("first", "second"));
    EXPECT_EQ(ui.StateOf(box), ScreenState::Open);
    EXPECT_EQ(ui.OpenScreens().size(), 1u);
    ui.Close(box, true, true);
    EXPECT_THAT(answers, ElementsAre("first", "second", "closed"));
}

}  // namespace
}  // namespace velmor
