/*
 * Turns a save's version and entries into one block of bytes and back. Reading is all or nothing:
 * a wrong length, an unknown kind, a repeated key, or too few or too many bytes give no result
 * rather than part of a save.
 */
#include "framework/storage/SaveFile.h"

#include "shared/core/Errors.h"

namespace velmor {
namespace {

bool ReadEntry(ByteBuffer& buffer, SaveFile& into) {
    std::string key = buffer.ReadString();
    const auto type = static_cast<SerializeDataType>(buffer.ReadByte());
    SaveFile::DataItem item{SerializeDataTools::ReadDataByType(type, buffer)};
    // An unknown kind has no known length, so the entries behind it could not be found either.
    if (SerializeDataTools::TypeOf(item.data) == SerializeDataType::None) return false;
    item.time = buffer.ReadLong();
    return into.entries.emplace(std::move(key), std::move(item)).second;
}

}  // namespace

bool SaveFile::CheckFileIsRight(ByteView file) {
    // The size is checked first so that the length field has its four bytes to read from.
    return file.size() >= 4 && ByteBuffer(file).ReadInt() == std::ssize(file);
}

std::optional<SaveFile> SaveFile::ReadDataCache(ByteView file) {
    if (!CheckFileIsRight(file)) return std::nullopt;
    ByteBuffer buffer(file.subspan(4));
    SaveFile content;
    try {
        content.version = buffer.ReadLong();
        const int count = buffer.ReadInt();
        for (int i = 0; i < count; ++i) {
            if (!ReadEntry(buffer, content)) return std::nullopt;
        }
    } catch (const EndOfDataError&) {
        return std::nullopt;
    }
    // Bytes left over are entries that a damaged count would lose.
    if (buffer.readPos() != buffer.dataLength()) return std::nullopt;
    return content;
}

Bytes SaveFile::SaveDataCache() const {
    ByteBuffer buffer;
    buffer.WriteInt(0);  // the length, once it is known
    buffer.WriteLong(version);
    buffer.WriteInt(SizeOf(entries));
    for (const auto& [key, item] : entries) {
        const SerializeDataType type = SerializeDataTools::TypeOf(item.data);
        buffer.WriteString(key);
        buffer.WriteByte(static_cast<std::uint8_t>(type));
        SerializeDataTools::WriteDataByType(buffer, type, item.data);
        buffer.WriteLong(item.time);
    }
    // The length counts its own four bytes, as CheckFileIsRight expects: a save without entries
    // has 4 + 8 + 4 = 16.
    const int length = buffer.readPos();
    buffer.Reset();
    buffer.WriteInt(length);
    return buffer.ToBytes();
}

}  // namespace velmor
