/*
 * Computes MD5 digests through the system's `MD5File` and `MD5Data`, which write the digits and a
 * closing zero into a local buffer; the returned string copies them.
 */
#include "shared/io/EncryptHelper.h"

#include <md5.h>

namespace velmor {

std::string EncryptHelper::FileMD5(const std::filesystem::path& filePath) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    if (!MD5File(filePath.c_str(), digest)) {
        throw std::filesystem::filesystem_error("cannot digest", filePath, {errno, std::generic_category()});
    }
    return digest;
}

std::string EncryptHelper::MD5Bytes(ByteView datas) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return datas.empty() ? "" : MD5Data(datas.data(), datas.size(), digest);
}

}  // namespace velmor
