#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "shared/core/Bytes.h"

namespace velmor {

/// Files by relative path, with "/" between the names.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// At most `limit` bytes from the start of the file; absent when there is no such file.
    virtual std::optional<Bytes> Read(const std::string& path, std::size_t limit = SIZE_MAX) const = 0;
    /// The paths of all files at any depth below the folder, sorted. "" is the top.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

/// The files below one or more folders; an earlier folder hides a later one. No path leads out of them.
class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

    std::optional<Bytes> Read(const std::string& path, std::size_t limit = SIZE_MAX) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::vector<std::filesystem::path> _roots;
};

/// The content that ships with the program: "../share/bingo-velmor", seen from the running executable.
std::filesystem::path ShippedContentFolder();

/// The file that a content build leaves in its output until it has succeeded, holding what went wrong.
inline constexpr char FailedBuildMark[] = ".failed";

/// Throws when the last build of the content in the folder failed or was cut short, saying why: what it left is
/// partly old and partly missing, and must not be used unnoticed.
void CheckContentBuild(const std::filesystem::path& folder);

}  // namespace velmor
