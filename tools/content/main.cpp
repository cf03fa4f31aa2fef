// bingo-content SOURCE OUTPUT: builds the editable content into what the game loads.

#include <fmt/ranges.h>

#include <pugixml.hpp>
#include <sstream>

#include "content/ArtJobs.h"
#include "content/BundleJobs.h"
#include "content/SoundJobs.h"
#include "content/TableJobs.h"
#include "platform/assets/AssetSource.h"
#include "platform/assets/TemplateExpander.h"
#include "platform/host/LeakSuppressions.h"

namespace velmor {
namespace {

/// The templates as they are, and the variables that the other kinds found for them.
std::vector<ContentJob> PlanTemplates(const std::filesystem::path& folder, Variables& everywhere) {
    const FolderSource source({folder});
    std::vector<ContentJob> jobs;
    for (const std::string& file : source.List("")) {
        const Bytes bytes = source.Read(file).value();
        jobs.push_back(FileJob(file, {bytes.begin(), bytes.end()}));
    }
    pugi::xml_document variables;
    pugi::xml_node params = variables.append_child("Params");
    for (const auto& [name, value] : everywhere) params.append_attribute(name.c_str()) = value.c_str();
    std::ostringstream text;
    variables.save(text, "  ");
    jobs.push_back(FileJob(TemplateExpander::VariablesFile, text.str()));
    return jobs;
}

struct ContentKind {
    const char* folder;
    std::vector<ContentJob> (*plan)(const std::filesystem::path& folder, Variables& everywhere);
};

/// The tables come first, for their sizes shape the art and the templates.
constexpr ContentKind Kinds[] = {
    {"tables", PlanTables},
    {"art", PlanArt},
    {"sound", PlanSound},
    {"templates", PlanTemplates},
};

std::vector<std::string> Build(const std::filesystem::path& source, const std::filesystem::path& output) {
    try {
        std::vector<ContentJob> jobs;
        Variables everywhere;
        for (const auto& [folder, plan] : Kinds)
            std::ranges::move(plan(source / folder, everywhere), std::back_inserter(jobs));
        const auto errors = RunContentJobs(jobs, output);
        return errors.empty() ? RunContentJobs(PlanBundles(output), output / BundleFolder) : errors;
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

/// Until the build has succeeded, the output says that it must not be used, and why.
std::vector<std::string> BuildMarked(const std::filesystem::path& source, const std::filesystem::path& output) {
    const std::filesystem::path mark = output / FailedBuildMark;
    std::filesystem::create_directories(output);
    WriteWholeFile(mark, "the content build did not finish\n");
    const auto errors = Build(source, output);
    if (errors.empty()) {
        std::filesystem::remove(mark);
    } else {
        WriteWholeFile(mark, fmt::format("{}\n", fmt::join(errors, "\n")));
    }
    return errors;
}

}  // namespace
}  // namespace velmor

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: bingo-content SOURCE OUTPUT\n");
        return 2;
    }
    const auto errors = velmor::BuildMarked(argv[1], argv[2]);
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
}
