#pragma once

#include <stdexcept>
#include <string>

#include "shared/core/Bytes.h"
#include "shared/io/EndOfDataError.h"
#include "shared/math/Decimal.h"

namespace velmor {

/// Reads little-endian numbers, and texts and blocks with a 32-bit length in front.
class ByteReader {
public:
    explicit ByteReader(Bytes data) : DataLength(static_cast<int>(data.size())), _data(std::move(data)) {}

    int DataLength;
    int ReadPos() const;
    bool AtEnd() const { return Rest().empty(); }

    // These throw `EndOfDataError` when too few bytes are left.
    std::uint8_t ReadByte();
    std::int16_t ReadShort();
    int ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    Decimal ReadDecimal();

    /// A text or block that is cut off gives what remains of it. A negative length throws.
    std::string ReadString();
    Bytes ReadBytes();
    /// The same, but one that is cut off throws `EndOfDataError`.
    std::string ReadWholeString();
    Bytes ReadWholeBytes();
    Bytes ReadAllBytes();

    void Reset();
    /// Every later operation throws.
    void Close();
    void Dispose() { Close(); }

private:
    template <class Number>
    Number ReadNumber();
    std::size_t ReadLength();
    ByteView Rest() const;
    ByteView Take(std::size_t count);
    ByteView TakeUpTo(std::size_t count);

    Bytes _data;
    std::size_t _position = 0;
    bool _closed = false;
};

}  // namespace velmor
