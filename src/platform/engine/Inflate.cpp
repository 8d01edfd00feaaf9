/*
 * Unpacks zlib or gzip data into a vector that grows as needed, up to a limit. Both entry points
 * share one loop; they differ in how they report failure and in whether a shorter result is
 * accepted.
 */
#include "platform/engine/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace engine {
namespace {

// Added to the window bits, this makes zlib tell a zlib header from a gzip one by itself.
constexpr int kDetectHeader = 32;
constexpr size_t kSmallestBuffer = 256;
/// How far a size hint is believed, in multiples of the packed size.
constexpr size_t kTrustedRatio = 16;

std::optional<std::vector<uint8_t>> TryInflate(std::span<const uint8_t> packed, size_t sizeHint,
                                               size_t limit) {
    z_stream stream{};
    if (packed.size() > UINT32_MAX) return std::nullopt;
    if (inflateInit2(&stream, MAX_WBITS + kDetectHeader) != Z_OK) return std::nullopt;
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());

    // One byte beyond the limit tells a stream that just fits from one that goes on.
    const size_t largestBuffer = std::min<size_t>(limit, INT32_MAX) + 1;
    // For 100 packed bytes and a hint of 1,000,000 the first buffer is 1,600 bytes, so a wrong
    // hint costs little.
    size_t wanted = std::max(kSmallestBuffer, std::min(sizeHint, packed.size() * kTrustedRatio));
    std::vector<uint8_t> bytes;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out < largestBuffer) {
        if (stream.total_out == bytes.size()) {
            bytes.resize(std::min(wanted, largestBuffer));
            wanted *= 2;
        }
        // Set anew each round, as growing may have moved the bytes.
        stream.next_out = bytes.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(bytes.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    const size_t size = stream.total_out;
    inflateEnd(&stream);

    // Input that breaks off early ends the loop with another status and is refused here.
    if (status != Z_STREAM_END || size > limit) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::vector<uint8_t> Inflate(std::span<const uint8_t> packed, size_t sizeHint, size_t limit) {
    // An empty result stands both for failure and for a stream that holds nothing.
    return TryInflate(packed, sizeHint, limit).value_or(std::vector<uint8_t>());
}

std::optional<std::vector<uint8_t>> InflateExactly(std::span<const uint8_t> packed, size_t size) {
    // The limit refuses anything longer, which leaves only shorter results to check for.
    auto bytes = TryInflate(packed, size, size);
    if (bytes && bytes->size() != size) return std::nullopt;
    return bytes;
}

}  // namespace engine
