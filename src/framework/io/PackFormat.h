#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "framework/io/SHA1.h"

// A pack is a `PackHeader` in the clear, an enciphered directory, and the entries' data, each a
// zlib stream enciphered on its own. A directory record is a 32-bit length, a terminated name in
// a field of that length, and a `PackExtent`. One key serves the directory and every entry.
namespace QLX {

static_assert(std::endian::native == std::endian::little, "records are read as they lie on disk");

struct PackHeader {
    std::array<unsigned char, 16> reserved0{};
    uint32_t entryCount = 0;
    int32_t directorySize = 0;
    std::array<unsigned char, 20> reserved1{};
    SHA1::Digest directoryDigest{};  ///< Of the deciphered directory.
    std::array<unsigned char, 12> reserved2{};
};
static_assert(sizeof(PackHeader) == 76 && offsetof(PackHeader, directoryDigest) == 44);

struct PackExtent {
    int32_t offset = 0;  ///< From the start of the file.
    int32_t size = 0;    ///< Once unpacked.
    int32_t packedSize = 0;
};
static_assert(sizeof(PackExtent) == 12);

/// Stands between the folders of an entry's name.
inline constexpr char kPackSeparator = '\\';

/// The keystream bytes dropped before the directory, and before an entry's data.
inline constexpr unsigned kPackDirectoryDiscard = 255;
constexpr unsigned PackEntryDiscard(int packedSize) {
    return kPackDirectoryDiscard + (packedSize & 0xFFF);
}

}  // namespace QLX
