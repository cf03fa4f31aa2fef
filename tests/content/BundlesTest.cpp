/*
 * Loads each shipped screen template from its own bundle plus only the bundles that the manifest
 * lists as its dependencies, so that a dependency left out of the manifest fails under the name of
 * that screen.
 */
#include "platform/assets/AssetBundle.h"
#include "support/AppTest.h"

namespace velmor {
namespace {

using Bundles = AppTest;

TEST_F(Bundles, EveryScreenFindsAllItsFilesInItsBundleAndItsDependencies) {
    Start();
    const auto folder = ShippedContentFolder() / "Bundles";
    const auto manifest = AssetBundleManifest::Parse(
        Require(BundleArchive::Open(folder / "Bundles")).files.at("AssetBundleManifest.manifest"));
    int screens = 0;
    for (const std::string& file : AssetLibrary::Resources().Source().List("")) {
        if (!file.ends_with(".xml") || file.find("/Template/") == std::string::npos) continue;
        SCOPED_TRACE(file);
        std::string name = std::filesystem::path(file).replace_extension(".bndl");
        // The bundle's name is the template's whole path in lower case, with underscores for
        // slashes: UI/Template/Quit.xml is looked for in ui_template_quit.bndl.
        for (char& letter : name) letter = letter == '/' ? '_' : static_cast<char>(std::tolower(letter));
        std::vector archives{BundleArchive::Open(folder / name)};
        ASSERT_TRUE(archives.front());
        for (const std::string& other : Require(manifest).DependenciesOf(name))
            archives.push_back(BundleArchive::Open(folder / other));
        EXPECT_TRUE(AssetBundle(archives).Load(std::filesystem::path(file).stem(), AssetType::Template).object);
        ++screens;
    }
    // A listing that matched no template would otherwise pass with nothing checked.
    EXPECT_GT(screens, 0);
}

}  // namespace
}  // namespace velmor
