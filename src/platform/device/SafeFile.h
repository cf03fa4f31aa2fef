#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "shared/core/Bytes.h"
#include "shared/core/Callback.h"

namespace velmor {

/// Reads and replaces whole files so that a crash at any moment leaves the old content or the new, never a mix.
/// Every failure throws.
class SafeFile {
public:
    enum class Step { Read, CreateFolder, Open, Write, Sync, Rename };

    /// Throws for what is no plain file (a folder, a device, a pipe), and for a file of more than `largest` bytes,
    /// without reading it, even where this process may not open it: only a plain file, or what cannot be looked at,
    /// fails for want of permission.
    static Bytes Read(const std::filesystem::path& file, std::uintmax_t largest = UINTMAX_MAX);

    /// Writes beside the file, syncs, then renames. Missing folders are made.
    static void Replace(const std::filesystem::path& file, ByteView content);
    static void Replace(const std::filesystem::path& file, std::string_view text);

    /// Whether a failure is for want of permission: then the file may yet be whole, and is no damage.
    static bool IsForbidden(const std::error_code& error) {
        return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
    }

    /// Renames a file that cannot be understood to a free name ending in ".damaged", which it returns.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    /// `observer` runs before each step, and makes that step fail by throwing.
    static void Observe(Callback<void(Step, const std::filesystem::path&)> observer);
};

}  // namespace velmor
