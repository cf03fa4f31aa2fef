/*
 * Turns numbers, texts and blocks into little-endian bytes and back. Writes get their room from
 * Claim and reads get their bytes from TakeUpTo; both check the mode and move the one shared
 * position. The bytes carry no type marks, so a reader must ask for values in the order and widths
 * in which they were written.
 */
#include "framework/storage/ByteBuffer.h"

#include <algorithm>
#include <bit>

#include "shared/core/Errors.h"

namespace velmor {

void ByteBuffer::WriteFloat(float value) {
    // The bit pattern is stored, not a converted number: 1.0f is 0x3F800000 and is written as 00
    // 00 80 3F.
    WriteUInt(std::bit_cast<std::uint32_t>(value));
}

void ByteBuffer::WriteDouble(double value) {
    WriteLong(std::bit_cast<std::int64_t>(value));
}

void ByteBuffer::WriteString(std::string_view text) {
    WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void ByteBuffer::WriteBytes(ByteView block) {
    // Checked before anything is written, since the 16-bit count would turn 65536 into 0.
    if (block.size() > LongestBlock) Throw<std::length_error>("a text or block holds at most 65535 bytes");
    WriteShort(static_cast<std::uint16_t>(block.size()));
    std::ranges::copy(block, Claim(block.size()).begin());
}

float ByteBuffer::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

double ByteBuffer::ReadDouble() {
    return std::bit_cast<double>(ReadLong());
}

std::string ByteBuffer::ReadString() {
    const ByteView text = TakeUpTo(ReadShort());
    return {text.begin(), text.end()};
}

std::string ByteBuffer::ReadWholeString() {
    const std::size_t count = ReadShort();
    const ByteView text = TakeUpTo(count);
    // TakeUpTo shortens silently, so comparing with the stored count is what reveals a cut text.
    if (text.size() < count) throw EndOfDataError("the data ends inside a text");
    return {text.begin(), text.end()};
}

Bytes ByteBuffer::ReadBytes() {
    const ByteView block = TakeUpTo(ReadShort());
    return {block.begin(), block.end()};
}

Bytes ByteBuffer::ReadAllBytes() {
    // Of 10 bytes this asks for 6; data shorter than the prefix gives 0 instead of a negative
    // count.
    const ByteView rest = TakeUpTo(std::max(dataLength() - 4, 0));
    return {rest.begin(), rest.end()};
}

int ByteBuffer::readPos() const {
    ExpectOpen();
    return static_cast<int>(_position);
}

void ByteBuffer::Reset() {
    ExpectOpen();
    _position = 0;
}

Bytes ByteBuffer::ToBytes() const {
    Expect(Mode::Write);
    // After Reset, this still includes old bytes not yet written over.
    return _written;
}

void ByteBuffer::Close() {
    ExpectOpen();
    *this = ByteBuffer();
    _mode = Mode::Closed;
}

void ByteBuffer::Expect(Mode mode) const {
    ExpectOpen();
    if (_mode != mode)
        Throw<std::logic_error>(_mode == Mode::Read ? "the buffer only reads" : "the buffer only writes");
}

void ByteBuffer::ExpectOpen() const {
    if (_mode == Mode::Closed) Throw<std::logic_error>("the buffer is closed");
}

void ByteBuffer::WriteNumber(std::uint64_t value, std::size_t width) {
    // Lowest byte first: 0x0102 at width 2 becomes 02 01.
    for (std::uint8_t& byte : Claim(width)) {
        byte = static_cast<std::uint8_t>(value);
        value >>= 8;
    }
}

std::uint64_t ByteBuffer::ReadNumber(std::size_t width) {
    const ByteView bytes = TakeUpTo(width);
    if (bytes.size() < width) throw EndOfDataError("the data ends inside a value");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

std::span<std::uint8_t> ByteBuffer::Claim(std::size_t count) {
    Expect(Mode::Write);
    _position += count;
    // The storage only grows, and growing may move it, so a claimed span must be filled before the
    // next claim.
    if (_written.size() < _position) _written.resize(_position);
    return std::span(_written).subspan(_position - count, count);
}

ByteView ByteBuffer::TakeUpTo(std::size_t count) {
    Expect(Mode::Read);
    // The position never passes the end, so the subtraction cannot wrap.
    const ByteView taken = _data.subspan(_position, std::min(count, _data.size() - _position));
    _position += taken.size();
    return taken;
}

}  // namespace velmor
