/*
 * Inflates through engine::Inflate, then copies the result to the caller's memory or array.
 */
#include "framework/core/Unzip.h"

#include <algorithm>

#include "platform/engine/Inflate.h"

namespace QLX {

unsigned UnzipData(const void* source, unsigned sourceLength, void* output, unsigned outputLength) {
    const auto bytes =
        engine::Inflate({static_cast<const uint8_t*>(source), sourceLength}, outputLength);
    const auto size = static_cast<unsigned>(bytes.size());
    // 100 inflated bytes for an output of 64 copy 64 and return 100, which tells the caller of the
    // cut.
    std::copy_n(bytes.begin(), std::min(size, outputLength), static_cast<uint8_t*>(output));
    return size;
}

bool UnzipData(const void* source, unsigned sourceLength, Array<unsigned char>& output) {
    constexpr size_t kLikelyRatio = 2;
    // The inflated size is unknown here, so twice the compressed one is passed.
    const auto bytes = engine::Inflate({static_cast<const uint8_t*>(source), sourceLength},
                                       kLikelyRatio * sourceLength);
    output.Append(bytes);
    return !bytes.empty();
}

}  // namespace QLX
