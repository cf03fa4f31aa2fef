#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Substitution.h"

namespace velmor {

/// The folder of the bundles within the built content, and the name of the bundle that holds the manifest.
inline constexpr char BundleFolder[] = "Bundles";

/// Makes a few files of the built content.
struct ContentJob {
    /// Relative to the output folder.
    std::vector<std::string> outputs;
    /// Everything that the outputs depend on. The job runs again only when this changes.
    std::string recipe;
    /// Runs on a worker thread, once the outputs' folders exist. Throws to fail.
    std::function<void(const std::filesystem::path& outputFolder)> make;
};

/// Brings the output folder up to date, in parallel, and deletes what no job makes any more. Gives the errors.
std::vector<std::string> RunContentJobs(const std::vector<ContentJob>& jobs, const std::filesystem::path& outputFolder);

/// A job that only writes a file whose content is known already.
ContentJob FileJob(std::string output, std::string content);

void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace velmor
