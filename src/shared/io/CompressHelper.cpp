/*
 * Compresses and expands gzip data in memory through zlib. Both directions set up a stream and
 * hand it to `Pump` with their own step and end functions; texts are converted to or from UTF-8
 * around that.
 */
#include "shared/io/CompressHelper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "shared/core/Errors.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

/// zlib's way of asking for the gzip wrapper.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

/// Runs an initialised stream over all of `input`.
Bytes Pump(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int flush, int (*end)(z_stream*)) {
    // Ends the stream on a throw from the loop as well as on return.
    const std::unique_ptr<z_stream, decltype(end)> ender(&stream, end);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());

    Bytes output;
    std::array<std::uint8_t, 1024> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) {
            // `Z_BUF_ERROR` means that a step made no progress. The output chunk is empty on each
            // turn, so what ran out is the input.
            const char* reason = status == Z_BUF_ERROR ? "the data ends too early" : zError(status);
            Throw<std::runtime_error>(fmt::format("gzip: {}", stream.msg ? stream.msg : reason));
        }
        // `avail_out` is the part the step left unused: with 24 left of 1024, the first 1000 bytes
        // are kept.
        output.insert(output.end(), chunk.begin(), chunk.end() - stream.avail_out);
    }
    return output;
}

}  // namespace

Bytes CompressHelper::CompressBytes(ByteView data) {
    if (data.empty()) return {};
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    return Pump(stream, data, deflate, Z_FINISH, deflateEnd);
}

Bytes CompressHelper::DeCompressBytes(ByteView data) {
    if (data.empty()) return {};
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    return Pump(stream, data, inflate, Z_NO_FLUSH, inflateEnd);
}

Bytes CompressHelper::CompressString(std::string_view mes) {
    return CompressBytes(StringHelper::ToUtf8(mes));
}

std::string CompressHelper::DeCompressString(ByteView data) {
    return StringHelper::Utf8ToString(DeCompressBytes(data));
}

}  // namespace velmor
