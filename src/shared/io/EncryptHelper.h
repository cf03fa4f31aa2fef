#pragma once

#include <filesystem>
#include <string>

#include "shared/core/Bytes.h"

namespace velmor {

/// MD5 digests, as 32 lower-case hexadecimal digits.
class EncryptHelper {
public:
    /// Throws when the file cannot be read.
    static std::string FileMD5(const std::filesystem::path& filePath);
    /// "" for no bytes.
    static std::string MD5Bytes(ByteView datas);
};

}  // namespace velmor
