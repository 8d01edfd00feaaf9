#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// The bytes of a zlib or gzip stream; none when it is corrupt, cut short or longer than `limit`.
/// `sizeHint` only saves regrowing: a hint that the stream cannot fill reserves no memory.
std::vector<uint8_t> Inflate(std::span<const uint8_t> packed, size_t sizeHint,
                             size_t limit = INT32_MAX);

/// The bytes of a sound stream that inflates to exactly `size` of them, which may be 0.
std::optional<std::vector<uint8_t>> InflateExactly(std::span<const uint8_t> packed, size_t size);

}  // namespace engine
