#pragma once

#include <filesystem>

namespace velmor {

/// Keeps a folder for one process at a time, so that two copies of a program never write over each other's files.
/// The system lets a hold go when its process ends, however it ends, so a kill leaves nothing to clean up.
class FolderLock {
public:
    /// Whether this process holds the folder now, as it does already if it has asked before under any name. False
    /// while another process holds it. Where the file system cannot hold a folder, it warns and gives true.
    /// Other failures throw.
    static bool TryHold(const std::filesystem::path& folder);
};

}  // namespace velmor
