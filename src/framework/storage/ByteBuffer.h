#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "shared/core/Bytes.h"
#include "shared/io/EndOfDataError.h"

namespace velmor {

/// Writes or reads little-endian values, front to back. It does one of the two for its whole life.
class ByteBuffer {
public:
    /// Texts and blocks carry a 16-bit count; writing a longer one throws.
    static constexpr std::size_t LongestBlock = 65535;

    /// For writing.
    ByteBuffer() = default;
    /// For reading `data` in place, so it must outlive the buffer.
    explicit ByteBuffer(ByteView data) : _mode(Mode::Read), _data(data) {}
    explicit ByteBuffer(const Bytes& data) : ByteBuffer(ByteView(data)) {}
    explicit ByteBuffer(Bytes&&) = delete;
    /// For reading, or for writing when there is no data.
    explicit ByteBuffer(const std::optional<Bytes>& data) : ByteBuffer(data ? ByteBuffer(*data) : ByteBuffer()) {}
    explicit ByteBuffer(std::optional<Bytes>&&) = delete;

    void WriteByte(std::uint8_t value) { WriteNumber(value, 1); }
    void WriteShort(std::uint16_t value) { WriteNumber(value, 2); }
    void WriteInt(int value) { WriteNumber(static_cast<std::uint32_t>(value), 4); }
    void WriteUInt(std::uint32_t value) { WriteNumber(value, 4); }
    void WriteLong(std::int64_t value) { WriteNumber(static_cast<std::uint64_t>(value), 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBytes(ByteView block);

    std::uint8_t ReadByte() { return static_cast<std::uint8_t>(ReadNumber(1)); }
    std::uint16_t ReadShort() { return static_cast<std::uint16_t>(ReadNumber(2)); }
    int ReadInt() { return static_cast<int>(ReadNumber(4)); }
    std::int64_t ReadLong() { return static_cast<std::int64_t>(ReadNumber(8)); }
    float ReadFloat();
    double ReadDouble();
    /// These two give what is left when their count reaches past the end.
    std::string ReadString();
    Bytes ReadBytes();
    /// For data that may be damaged: throws `EndOfDataError` where `ReadString` would give what is left.
    std::string ReadWholeString();
    /// The rest of the data behind a 4-byte prefix.
    Bytes ReadAllBytes();

    int readPos() const;
    /// 0 when writing.
    int dataLength() const { return static_cast<int>(_data.size()); }
    /// Goes back to the start; a writer then writes over what it has written.
    void Reset();

    Bytes ToBytes() const;
    void Flush() const { Expect(Mode::Write); }
    /// Whatever is done with the buffer afterwards throws.
    void Close();

private:
    enum class Mode { Write, Read, Closed };

    void Expect(Mode mode) const;
    void ExpectOpen() const;
    void WriteNumber(std::uint64_t value, std::size_t width);
    std::uint64_t ReadNumber(std::size_t width);
    std::span<std::uint8_t> Claim(std::size_t count);
    ByteView TakeUpTo(std::size_t count);

    Mode _mode = Mode::Write;
    Bytes _written;
    ByteView _data;
    std::size_t _position = 0;
};

}  // namespace velmor
