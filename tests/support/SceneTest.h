#pragma once

#include <gmock/gmock.h>

#include <set>

#include "platform/assets/AssetLibrary.h"
#include "platform/host/RegisterPlatform.h"
#include "shared/core/Guard.h"
#include "support/HostTest.h"

namespace velmor {

/// A link to tests/fixtures that the build leaves beside the programs.
inline std::filesystem::path TestFixturesFolder() {
    return ShippedContentFolder().parent_path() / "fixtures";
}

/// Files that a test writes inline, then those of tests/fixtures, then the shipped content. A file that the test
/// hides cannot be read, as if it were missing.
class TestAssets : public AssetSource {
public:
    std::optional<Bytes> Read(const std::string& path, std::size_t limit) const override {
        if (hidden.contains(path)) return std::nullopt;
        const auto file = files.find(path);
        return file == files.end() ? _folders.Read(path, limit) : Bytes(file->second.begin(), file->second.end());
    }
    std::vector<std::string> List(const std::string& folder) const override { return _folders.List(folder); }

    std::map<std::string, std::string> files;
    std::set<std::string> hidden;

private:
    FolderSource _folders{{TestFixturesFolder(), ShippedContentFolder()}};
};

/// A scene on a stepped clock. The test fails when a guard catches something that it did not `Faults::Take()`.
class SceneTest : public HostTest {
protected:
    SceneTest() {
        CheckContentBuild(ShippedContentFolder());
        RegisterPlatform();
        AssetLibrary::Resources().SetSource(assets);
    }

    ~SceneTest() override {
        scene.reset();
        EXPECT_THAT(Faults::Take(), testing::IsEmpty());
    }

    /// An instance of a template that is written in the test, named as its root says.
    Ref<Node> Build(const std::string& xml, const Ref<Node>& parent = {}) {
        const std::string path = "Inline" + std::to_string(assets->files.size());
        assets->files[path + ".xml"] = xml;
        const Ref<Node> original = AssetLibrary::Resources().LoadTemplate(path);
        const TemplateElement root = TemplateExpander(*assets).Expand(path + ".xml");
        if (root.Find("name")) original->SetName(root.Get("name"));
        return original->Clone(parent);
    }

    std::optional<Scene> scene{std::in_place};
    std::shared_ptr<TestAssets> assets = std::make_shared<TestAssets>();
};

}  // namespace velmor
