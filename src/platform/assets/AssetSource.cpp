/*
 * Finds content files on disk below a list of root folders, refusing paths that contain "..", and
 * locates and checks the built content.
 */
#include "platform/assets/AssetSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace velmor {
namespace fs = std::filesystem;
namespace {

// Looks at whole path parts: "a/../b" is refused although it ends up inside, while "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<Bytes> FolderSource::Read(const std::string& path, std::size_t limit) const {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : _roots) {
        std::error_code error;
        const auto size = fs::file_size(root / path, error);
        if (error) continue;
        Bytes bytes(std::min<std::size_t>(size, limit));
        std::ifstream file(root / path, std::ios::binary);
        // A file that cannot be opened or read in full passes the request on to the next root.
        if (file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> FolderSource::List(const std::string& folder) const {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path& root : _roots) {
        // A root without this folder sets the error and yields no entries, instead of throwing.
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, error)) {
            // Relative to the root, not to the folder, so that the result can be given to `Read`.
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

void CheckContentBuild(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder / FailedBuildMark, error)) return;
    const auto why = FolderSource({folder}).Read(FailedBuildMark, 2000).value_or(Bytes());
    throw std::runtime_error(fmt::format("the last build of the content in {} failed, so it is not used:\n{}",
                                         folder.string(), std::string(why.begin(), why.end())));
}

fs::path ShippedContentFolder() {
    // For "/opt/x/bin/game", the first parent drops the program and the second its folder, which
    // leaves "/opt/x". Throws when the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "bingo-velmor";
}

}  // namespace velmor
