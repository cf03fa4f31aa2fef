#pragma once

#include <map>

#include "framework/storage/SerializeDataTools.h"

namespace velmor {

/// The content of an account's save file, and its format:
/// total length (int), version (long), entry count (int), then per entry key, kind (byte), value and time (long).
struct SaveFile {
    struct DataItem {
        TypedValue data;
        /// Local ticks; 0 until it is set.
        std::int64_t time = 0;
    };

    /// A save is a few kilobytes: one that is larger than this is damage, and the store never writes one.
    static constexpr std::size_t LargestFile = std::size_t(4) << 20;

    /// Whether the length field matches, which is all that the format has for a checksum.
    static bool CheckFileIsRight(ByteView file);
    /// None when the bytes are not exactly one whole save file.
    static std::optional<SaveFile> ReadDataCache(ByteView file);
    Bytes SaveDataCache() const;

    /// Counts the writes.
    std::int64_t version = 0;
    std::map<std::string, DataItem> entries;
};

}  // namespace velmor
