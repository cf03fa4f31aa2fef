#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shared/core/Bytes.h"

namespace velmor {

/// gzip, and Zip archives with an optional password. Empty data stays empty in both directions.
/// Corrupt or cut-off data, a wrong password and a failed file operation throw.
class CompressHelper {
public:
    static constexpr int needCompressSize = 1024;
    static bool NeedCompress(int length) { return length > needCompressSize; }

    static Bytes CompressBytes(ByteView data);
    static Bytes DeCompressBytes(ByteView data);
    static Bytes CompressString(std::string_view mes);
    static std::string DeCompressString(ByteView data);

    /// An archive of the one entry "zipfile".
    static Bytes ZipCompressBytes(ByteView data, const std::string& passWord = "");
    /// The archive's first entry.
    static Bytes ZipDeCompressBytes(ByteView data, const std::string& passWord = "");
    static Bytes ZipCompressString(std::string_view mes, const std::string& passWord = "");
    static std::string ZipDeCompressString(ByteView data, const std::string& passWord = "");

    /// Archives a file, or all files below a folder. `level` runs from 0 (stored) to 9.
    static void ZipCommpressFile(const std::filesystem::path& path, const std::filesystem::path& targetFile,
                                 const std::string& passWord = "", int level = 6);
    /// An empty `targetDir` means the folder named like the archive. Throws at an entry that would leave the target.
    static void ZipDeCommpressFile(const std::filesystem::path& zipFile, const std::filesystem::path& targetDir,
                                   const std::string& passWord = "");
};

}  // namespace velmor
