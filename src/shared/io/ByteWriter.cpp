/*
 * Appends texts and blocks to the buffer, each as a 32-bit byte count followed by the raw bytes,
 * so "abc" takes seven bytes.
 */
#include "shared/io/ByteWriter.h"

#include <algorithm>

namespace velmor {

void ByteWriter::WriteString(std::string_view text) {
    WriteInt(SizeOf(text));
    Append(text.data(), text.size());
}

void ByteWriter::WriteBytes(ByteView bytes) {
    WriteInt(SizeOf(bytes));
    Append(bytes.data(), bytes.size());
}

void ByteWriter::Append(const void* start, std::size_t size) {
    std::copy_n(static_cast<const std::uint8_t*>(start), size, std::back_inserter(Require(_data)));
}

}  // namespace velmor
