/*
 * Converts packs between their sealed form and a plain one. Each step is an exclusive or, so the
 * same function both applies and undoes it, and sealing and unsealing differ only in the order of
 * steps. Bytes without a usable header come back unchanged.
 */
#include "fuzz/PlainPack.h"

#include <cstring>
#include <optional>

#include "framework/io/CipherRC4.h"
#include "framework/io/PackFormat.h"
#include "framework/io/PackKey.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

bool Holds(std::string_view file, int64_t offset, int64_t size) {
    return offset >= 0 && size >= 0 && offset + size <= std::ssize(file);
}

/// Nothing unless the directory lies in the file too.
std::optional<PackHeader> ReadHeader(std::string_view file) {
    MemoryStream stream = StreamOf(file);
    PackHeader header;
    if (ReadValue(stream, header) && Holds(file, sizeof header, header.directorySize))
        return header;
    return std::nullopt;
}

void ToggleCipher(std::string& file, int offset, int size, unsigned discard) {
    static const Array<unsigned char> key = DerivePackKey();
    static const CipherRC4 keyed(key.GetData(), key.GetCount(), 0);
    // Works on a copy, because enciphering advances the state: each range must start from the
    // freshly keyed one.
    CipherRC4 cipher = keyed;
    cipher.Discard(discard);
    cipher.Encrypt(file.data() + offset, size);
}

void ToggleDirectory(std::string& file, const PackHeader& header) {
    ToggleCipher(file, sizeof header, header.directorySize, kPackDirectoryDiscard);
}

/// These two need the directory in the clear.
void ToggleEntries(std::string& file, const PackHeader& header) {
    const int dataStart = sizeof header + header.directorySize;
    MemoryStream directory = StreamOf(file.substr(sizeof header, header.directorySize));
    uint32_t nameLength = 0;
    PackExtent extent;
    while (ReadValue(directory, nameLength) && nameLength < file.size()) {
        directory.Seek(static_cast<int>(nameLength), IIOStream::SEEK_CURRENT);
        if (!ReadValue(directory, extent)) return;
        // Skips entries that reach into the header or directory. Changing those bytes would alter
        // the very list by which the other direction finds the entries.
        if (extent.offset < dataStart || !Holds(file, extent.offset, extent.packedSize)) continue;
        ToggleCipher(file, extent.offset, extent.packedSize, PackEntryDiscard(extent.packedSize));
    }
}

void ToggleDigest(std::string& file, PackHeader header) {
    const SHA1::Digest digest = SHA1::Of(file.data() + sizeof header, header.directorySize);
    // An all-zero field becomes the true digest, and a true digest becomes zeros. A wrong one
    // stays wrong in both forms.
    for (size_t i = 0; i < digest.size(); ++i) header.directoryDigest[i] ^= digest[i];
    std::memcpy(file.data(), &header, sizeof header);
}

}  // namespace

std::string SealPack(std::string_view plain) {
    std::string file(plain);
    if (const auto header = ReadHeader(file)) {
        // The entries and the digest are worked out from the clear directory, so it is enciphered
        // last.
        ToggleEntries(file, *header);
        ToggleDigest(file, *header);
        ToggleDirectory(file, *header);
    }
    return file;
}

std::string UnsealPack(std::string_view pack) {
    std::string file(pack);
    if (const auto header = ReadHeader(file)) {
        // For the same reason the directory is deciphered first here.
        ToggleDirectory(file, *header);
        ToggleDigest(file, *header);
        ToggleEntries(file, *header);
    }
    return file;
}
