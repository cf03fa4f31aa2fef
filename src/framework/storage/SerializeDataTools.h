#pragma once

#include <variant>

#include "framework/storage/ByteBuffer.h"

namespace velmor {

enum class SerializeDataType : std::uint8_t { None, Long, Double, String, Bytes };

/// Its alternatives are in the order of `SerializeDataType`.
using TypedValue = std::variant<std::monostate, std::int64_t, double, std::string, Bytes>;

/// Writes and reads one value whose kind is given by a tag.
class SerializeDataTools {
public:
    static SerializeDataType TypeOf(const TypedValue& data) { return static_cast<SerializeDataType>(data.index()); }

    /// Throws `InvalidCastError` when the value is not of that kind. An unknown tag writes and reads nothing.
    static void WriteDataByType(ByteBuffer& buffer, SerializeDataType type, const TypedValue& data);
    static TypedValue ReadDataByType(SerializeDataType type, ByteBuffer& buffer);
};

}  // namespace velmor
