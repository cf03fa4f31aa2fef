#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "shared/core/Bytes.h"

namespace velmor {

/// Paths and whole folders. Every failure throws.
class FileHelper {
public:
    /// With "/" for every backslash.
    static std::string GetCommonPath(std::string path);
    /// 2 for a folder, 1 for a file, -1 for nothing.
    static int GetFileType(const std::filesystem::path& path);

    /// Appends the folder's own files, then those of each subfolder in turn.
    static void GetAllFiles(std::vector<std::string>& files, const std::filesystem::path& dir);
    /// The folder itself stays.
    static void CleanDirectory(const std::filesystem::path& dir);
    /// Replaces files that exist. Does nothing without a source; refuses the source or a folder in it as the target.
    static void CopyDirectory(const std::filesystem::path& srcDir, const std::filesystem::path& tgtDir);

    static void AppendBytes(const std::filesystem::path& path, ByteView datas);
    static Bytes ReadToEnd(std::istream& stream);
};

}  // namespace velmor
