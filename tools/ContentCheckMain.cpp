// bingo-content-check CONTENT: checks the built templates against what the game's components bind and call, which
// the content compiler cannot know. Like a failed content build, a fault marks the content as not to be used.

#include <fmt/ranges.h>

#include <fstream>

#include "app/shell/RegisterGame.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/TemplateCheck.h"
#include "platform/host/LeakSuppressions.h"
#include "platform/scene/Scene.h"

namespace velmor {
namespace {

std::vector<std::string> Check(const std::filesystem::path& content) {
    RegisterGame();
    const Scene scene;
    AssetLibrary::Resources().SetSource(std::make_shared<FolderSource>(std::vector{content}));
    return CheckTemplates();
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: bingo-content-check CONTENT\n");
        return 2;
    }
    const std::filesystem::path content = argv[1];
    try {
        velmor::CheckContentBuild(content);
        const auto faults = velmor::Check(content);
        if (faults.empty()) return 0;
        std::ofstream(content / velmor::FailedBuildMark) << fmt::format("{}\n", fmt::join(faults, "\n"));
        for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
