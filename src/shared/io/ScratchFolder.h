#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "shared/core/Errors.h"

namespace velmor {

/// A new empty folder in the system's temporary folder, deleted with all it holds when this goes.
class ScratchFolder {
public:
    /// Named after `prefix`, with six random letters behind it.
    explicit ScratchFolder(const std::string& prefix)
        : _path(std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")) {
        if (!mkdtemp(_path.data())) Throw<std::runtime_error>("cannot make " + _path);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace velmor
