/*
 * Judges by a few header fields whether bytes look like a sound that the decoder should be given.
 * A WAV is walked chunk by chunk, while for Ogg Vorbis only fixed places in the first page are
 * looked at. Both read through helpers that check the bounds, so a file cut short gives zero or
 * false.
 */
#include "platform/audio/Media.h"

#include <array>
#include <cstring>
#include <string_view>

namespace audio {
namespace {

using Bytes = std::span<const uint8_t>;

/// Zero when the value does not lie in the bytes.
template <typename T>
T ValueAt(Bytes bytes, size_t offset) {
    // Copying the bytes out allows for offsets that are not aligned for the type.
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, &bytes[offset], sizeof value);
    return value;
}

bool HasTextAt(Bytes bytes, size_t offset, std::string_view text) {
    return offset + text.size() <= bytes.size() &&
           std::memcmp(&bytes[offset], text.data(), text.size()) == 0;
}

bool IsUsualFormat(int channels, uint32_t rate) {
    constexpr uint32_t kLowestRate = 8000;
    constexpr uint32_t kHighestRate = 96000;
    // The zeros that `ValueAt` gives for missing fields fall outside these ranges, so a header cut
    // short fails here.
    return (channels == 1 || channels == 2) && rate >= kLowestRate && rate <= kHighestRate;
}

bool IsPlausibleWav(Bytes file) {
    struct ChunkHeader {
        std::array<char, 4> id;
        uint32_t size;
    };
    struct Format {
        uint16_t encoding;
        uint16_t channels;
        uint32_t rate;
    };
    constexpr uint16_t kPcm = 1;
    constexpr std::string_view kFormType = "WAVE";
    if (!HasTextAt(file, 0, "RIFF") || !HasTextAt(file, sizeof(ChunkHeader), kFormType)) {
        return false;
    }

    // The chunks start at byte 12, after 8 bytes of RIFF header and 4 of form type.
    for (size_t at = sizeof(ChunkHeader) + kFormType.size(); at < file.size();) {
        const size_t body = at + sizeof(ChunkHeader);
        const size_t size = ValueAt<ChunkHeader>(file, at).size;
        // This also catches a chunk header that is itself cut short: at byte 40 of a 44-byte file
        // the body would start at 48.
        if (body + size > file.size()) return false;
        if (HasTextAt(file, at, "fmt ")) {
            const auto format = ValueAt<Format>(file.subspan(body, size), 0);
            if (format.encoding != kPcm || !IsUsualFormat(format.channels, format.rate)) {
                return false;
            }
        }
        // Chunks are padded to an even length, so a body of 5 bytes at 20 puts the next chunk at
        // 26.
        at = body + size + size % 2;
    }
    return true;
}

bool IsPlausibleVorbis(Bytes file) {
    // The first page holds the identification header and nothing else, so its fields never move.
    constexpr size_t kHeaderAt = 28;
    // The packet's type and name take 7 bytes and its version 4, hence 28 + 7 + 4.
    constexpr size_t kChannelsAt = 39;
    constexpr size_t kRateAt = 40;
    return HasTextAt(file, 0, "OggS") && HasTextAt(file, kHeaderAt, "\x01vorbis") &&
           IsUsualFormat(ValueAt<uint8_t>(file, kChannelsAt), ValueAt<uint32_t>(file, kRateAt));
}

}  // namespace

bool IsPlausibleMedia(std::span<const uint8_t> file) {
    return IsPlausibleWav(file) || IsPlausibleVorbis(file);
}

}  // namespace audio
