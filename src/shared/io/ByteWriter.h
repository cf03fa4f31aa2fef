/*
 * Collects values in a growing byte buffer held in an optional, where an empty optional means
 * closed. Numbers go through `WriteNumber`; texts and blocks write their length first and then
 * their bytes through `Append`.
 */
#pragma once

#include <optional>
#include <string_view>

#include "shared/core/Bytes.h"
#include "shared/core/Errors.h"
#include "shared/math/Decimal.h"

namespace velmor {

/// Writes what `ByteReader` reads.
class ByteWriter {
public:
    int DataLength() const { return SizeOf(Require(_data)); }

    void WriteByte(std::uint8_t value) { WriteNumber(value); }
    void WriteShort(std::int16_t value) { WriteNumber(value); }
    void WriteInt(std::int32_t value) { WriteNumber(value); }
    void WriteUInt(std::uint32_t value) { WriteNumber(value); }
    void WriteLong(std::int64_t value) { WriteNumber(value); }
    void WriteFloat(float value) { WriteNumber(value); }
    void WriteDouble(double value) { WriteNumber(value); }
    void WriteDecimal(const Decimal& value) { WriteNumber(value.ToWords()); }
    void WriteString(std::string_view text);
    void WriteBytes(ByteView bytes);

    Bytes ToBytes() const { return Require(_data); }
    /// Nothing is ever held back, so this only checks that the writer is open.
    void Flush() const { Require(_data); }
    /// Every later operation throws.
    void Close() { _data.reset(); }
    void Dispose() { Close(); }

private:
    // Copies the object as it lies in memory, in the machine's byte order. The width is that of
    // the caller's parameter type: `WriteShort(1)` adds two bytes, `WriteInt(1)` four.
    void WriteNumber(const auto& number) { Append(&number, sizeof number); }
    void Append(const void* start, std::size_t size);

    std::optional<Bytes> _data = Bytes();
};

}  // namespace velmor
