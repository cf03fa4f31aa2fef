#include "app/shell/ShippedScreens.h"

#include <fmt/core.h>

#include "framework/AppConst.h"
#include "framework/res/BundleLoader.h"
#include "framework/res/ResourceManager.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/AssetSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateElement.h"

namespace velmor {
namespace {

constexpr const char* InstallAgain = "so the game must be installed again";

std::string PathOf(const GameAsset& screen) {
    return ResourceManager::ResourcesLoadAbName(screen.abName) + "/" + screen.assetName;
}

std::string InContent(const std::string& file) {
    return (ShippedContentFolder() / file).string();
}

}  // namespace

std::string ShippedScreens::Damaged(const GameAssetPtr& screen, const std::string& problem) {
    // What lies in the data folder is the bundle, not the template that it was made from.
    if (AppConst::BundleMode) {
        return fmt::format("the game's bundle {} is damaged ({}), {}",
                           BundleLoader::I().FileOf(BundleLoader::BundleKey(screen->abName)),
                           problem.empty() ? "it cannot be read" : problem, InstallAgain);
    }
    if (problem.empty())
        return fmt::format("the game's template {} is missing, {}", InContent(PathOf(*screen) + ".xml"), InstallAgain);
    // A template's error reads "FILE:LINE: what is wrong", and FILE may be a template that the screen includes.
    const std::size_t fileEnd = problem.find(':');
    const std::size_t lineEnd = problem.find(": ", fileEnd + 1);
    if (fileEnd == std::string::npos || lineEnd == std::string::npos) {
        return fmt::format("the game's template {} is damaged ({}), {}", InContent(PathOf(*screen) + ".xml"), problem,
                           InstallAgain);
    }
    return fmt::format("the game's template {} is damaged (line {}: {}), {}", InContent(problem.substr(0, fileEnd)),
                       problem.substr(fileEnd + 1, lineEnd - fileEnd - 1), problem.substr(lineEnd + 2), InstallAgain);
}

bool ShippedScreens::Load(const GameAssetPtr& screen) {
    if (AppConst::BundleMode) {
        // Read now, as the screen will be: its template is read from it as the screen opens.
        if (BundleLoader::I().CanRead(BundleLoader::BundleKey(screen->abName))) return true;
        Scene::Current().RequestQuitFor(Damaged(screen, ""));
        return false;
    }
    std::string problem;
    try {
        if (AssetLibrary::Resources().LoadTemplate(PathOf(*screen))) return true;
    } catch (const TemplateError& error) {
        problem = error.what();
    }
    Scene::Current().RequestQuitFor(Damaged(screen, problem));
    return false;
}

}  // namespace velmor
