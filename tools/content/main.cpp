// bingo-content SOURCE OUTPUT: builds the editable content into what the game loads.

#include <fmt/core.h>

#include "content/ArtJobs.h"
#include "content/BundleJobs.h"
#include "content/SoundJobs.h"
#include "content/TableJobs.h"
#include "platform/assets/AssetSource.h"
#include "platform/host/LeakSuppressions.h"

namespace velmor {
namespace {

std::vector<ContentJob> PlanTemplates(const std::filesystem::path& folder) {
    const FolderSource source({folder});
    std::vector<ContentJob> jobs;
    for (const std::string& file : source.List("")) {
        const Bytes bytes = source.Read(file).value();
        jobs.push_back(FileJob(file, {bytes.begin(), bytes.end()}));
    }
    return jobs;
}

struct ContentKind {
    const char* folder;
    std::vector<ContentJob> (*plan)(const std::filesystem::path& folder);
};

constexpr ContentKind Kinds[] = {
    {"art", PlanArt},
    {"tables", PlanTables},
    {"sound", PlanSound},
    {"templates", PlanTemplates},
};

std::vector<std::string> Build(const std::filesystem::path& source, const std::filesystem::path& output) {
    try {
        std::vector<ContentJob> jobs;
        for (const auto& [folder, plan] : Kinds) std::ranges::move(plan(source / folder), std::back_inserter(jobs));
        const auto errors = RunContentJobs(jobs, output);
        return errors.empty() ? RunContentJobs(PlanBundles(output), output / BundleFolder) : errors;
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bingo-content SOURCE OUTPUT\n");
        return 2;
    }
    const auto errors = velmor::Build(argv[1], argv[2]);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
}
