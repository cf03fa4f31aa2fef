/*
 * Reads numbers, strings and byte arrays one after another from a buffer that it holds. All reads
 * go through `Take`, which checks what is left and moves the position, and through `Rest`, which
 * refuses a closed reader. Strings and byte arrays follow a 32-bit length, except in
 * `ReadAllBytes`, which takes whatever remains.
 */
#include "shared/io/ByteReader.h"

#include <bit>
#include <cstring>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

namespace {

// The views from `Take` point into `_data`, so callers get bytes of their own that outlast
// `Close`.
Bytes Copy(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

template <class Number>
Number ByteReader::ReadNumber() {
    Number number;
    // Copied rather than cast, because the position need not be aligned for the number's type.
    std::memcpy(&number, Take(sizeof number).data(), sizeof number);
    return number;
}

int ByteReader::ReadPos() const {
    return static_cast<int>(_data.size() - Rest().size());
}

std::uint8_t ByteReader::ReadByte() {
    return ReadNumber<std::uint8_t>();
}

std::int16_t ByteReader::ReadShort() {
    return ReadNumber<std::int16_t>();
}

int ByteReader::ReadInt() {
    return ReadNumber<std::int32_t>();
}

std::int64_t ByteReader::ReadLong() {
    return ReadNumber<std::int64_t>();
}

float ByteReader::ReadFloat() {
    return ReadNumber<float>();
}

double ByteReader::ReadDouble() {
    return ReadNumber<double>();
}

Decimal ByteReader::ReadDecimal() {
    return Decimal::FromWords(ReadNumber<Decimal::Words>());
}

std::string ByteReader::ReadString() {
    // Settles for the bytes that are left when the stored length asks for more; `ReadWholeString`
    // throws then.
    return StringHelper::Utf8ToString(TakeUpTo(ReadLength()));
}

Bytes ByteReader::ReadBytes() {
    return Copy(TakeUpTo(ReadLength()));
}

std::string ByteReader::ReadWholeString() {
    return StringHelper::Utf8ToString(Take(ReadLength()));
}

Bytes ByteReader::ReadWholeBytes() {
    return Copy(Take(ReadLength()));
}

Bytes ByteReader::ReadAllBytes() {
    return Copy(Take(Rest().size()));
}

void ByteReader::Reset() {
    // Goes back by as much as was read, which is to the start. It throws on a closed reader, since
    // `ReadPos` asks `Rest`.
    _position -= ReadPos();
}

void ByteReader::Close() {
    _closed = true;
    _data = Bytes();
}

std::size_t ByteReader::ReadLength() {
    const int length = ReadInt();
    // Must come before the conversion to an unsigned size, where -1 would become a huge count and
    // `TakeUpTo` would accept it as all the rest.
    if (length < 0) Throw<std::out_of_range>(fmt::format("a stored length is negative: {}", length));
    return length;
}

ByteView ByteReader::Rest() const {
    if (_closed) Throw<MissingObjectError>("the reader is closed");
    return ByteView(_data).subspan(_position);
}

ByteView ByteReader::Take(std::size_t count) {
    const ByteView rest = Rest();
    // Checked before the position moves, so a failed take consumes nothing itself; a length read
    // before it stays consumed.
    if (count > rest.size()) throw EndOfDataError();
    _position += count;
    return rest.first(count);
}

ByteView ByteReader::TakeUpTo(std::size_t count) {
    return Take(std::min(count, Rest().size()));
}

}  // namespace velmor
