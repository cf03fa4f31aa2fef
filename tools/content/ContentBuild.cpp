/*
 * Runs the jobs whose recipe or outputs have changed since the last build and clears away files
 * that no job names. A ledger in the output folder carries the state from one run to the next: it
 * is read first, deleted with the leftovers, and written anew once all workers are done.
 */
#include "content/ContentBuild.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "platform/assets/AssetSource.h"

namespace velmor {
namespace fs = std::filesystem;
namespace {

/// One line for each job that is up to date.
constexpr std::string_view LedgerName = ".built";

// Only the first output stands in the line, so a job needs at least one.
std::string LedgerLine(const ContentJob& job) {
    return fmt::format("{:016x} {}", std::hash<std::string>{}(job.recipe), job.outputs.front());
}

// A missing ledger gives an empty set, and then every job runs.
std::set<std::string> ReadLedger(const fs::path& folder) {
    std::set<std::string> lines;
    std::ifstream file(folder / LedgerName);
    for (std::string line; std::getline(file, line);) lines.insert(line);
    return lines;
}

void DeleteLeftovers(const fs::path& folder, const std::set<std::string>& wanted) {
    // Collected first and removed afterwards, since deleting while the iterator walks the folder
    // could upset the walk.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().lexically_relative(folder).generic_string();
        // The bundles are packed afterwards, by a run of their own.
        const bool isWanted =
            wanted.contains(path) || path == FailedBuildMark || path.starts_with(std::string(BundleFolder) + "/");
        if (entry.is_regular_file() && !isWanted) leftovers.push_back(entry.path());
    }
    for (const fs::path& file : leftovers) fs::remove(file);
}

void ForEachInParallel(const std::vector<ContentJob>& jobs, const std::function<void(const ContentJob&)>& run) {
    std::atomic<std::size_t> next = 0;
    // Each worker takes the next index until none is left. The threads join when this vector is
    // destroyed, so the function returns only after the last job. An exception that escaped `run`
    // would end the program.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) run(jobs[job]);
        });
    }
}

}  // namespace

std::vector<std::string> RunContentJobs(const std::vector<ContentJob>& jobs, const fs::path& outputFolder) {
    std::vector<std::string> errors;
    std::set<std::string> wanted;
    fs::create_directories(outputFolder);
    for (const ContentJob& job : jobs) {
        for (const std::string& output : job.outputs) {
            if (!wanted.insert(output).second) errors.push_back(output + " is made twice");
            fs::create_directories((outputFolder / output).parent_path());
        }
    }
    // Two jobs writing one file would race, so this returns before anything is deleted or made.
    if (!errors.empty()) return errors;

    // The old ledger goes with the leftovers, so a build that is cut short is never taken for a whole one.
    const std::set<std::string> upToDate = ReadLedger(outputFolder);
    DeleteLeftovers(outputFolder, wanted);

    std::mutex mutex;
    std::string ledger;
    ForEachInParallel(jobs, [&](const ContentJob& job) {
        const auto exists = [&](const std::string& output) { return fs::exists(outputFolder / output); };
        try {
            // The ledger line knows nothing of the other outputs, so each file is looked for as
            // well.
            if (!upToDate.contains(LedgerLine(job)) || !std::ranges::all_of(job.outputs, exists))
                job.make(outputFolder);
            // The lock covers only the shared ledger and errors; `make` runs outside it. A job
            // that throws gets no line and so runs again next time.
            const std::lock_guard lock(mutex);
            ledger += LedgerLine(job) + "\n";
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            errors.emplace_back(error.what());
        }
    });
    WriteWholeFile(outputFolder / LedgerName, ledger);
    return errors;
}

ContentJob FileJob(std::string output, std::string content) {
    // The content is its own recipe. The lambda holds copies, as it runs long after this call.
    return {{output}, content, [=](const fs::path& folder) { WriteWholeFile(folder / output, content); }};
}

void WriteWholeFile(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    // The flush brings out errors, such as a full disk, that buffering would otherwise hide until
    // the file closes.
    if (!out.write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace velmor
