/*
 * Lays out a pack: a plain header, the enciphered directory, then the entries' data, deflated and
 * enciphered, in the order they were added. `Add` compresses content at once and keeps the result.
 * `Build` only reads what was kept, so it can be called again, with another key if need be.
 */
#include "pack/PackWriter.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/io/CipherRC4.h"

using namespace QLX;

namespace pack {
namespace {

// Offsets pass through here as well as sizes, so the limit holds for the end of the last entry and
// not just for each one alone.
int32_t ToField(size_t value) {
    if (!std::in_range<int32_t>(value)) throw std::runtime_error("a pack holds less than 2 GiB");
    return static_cast<int32_t>(value);
}

template <typename T>
void AppendValue(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The cipher is taken by value, so each block starts from the freshly keyed state and can be
// deciphered without those before it. Sharing one by reference would chain the blocks together.
void AppendEnciphered(std::string& bytes, std::string plain, CipherRC4 cipher, unsigned discard) {
    cipher.Discard(discard);
    cipher.Encrypt(plain.data(), plain.size());
    bytes += plain;
}

std::string Deflate(std::string_view content) {
    // `compressBound` gives the worst case. `compress` then sets `size` to the length really used,
    // and the string is cut to it.
    uLongf size = compressBound(content.size());
    std::string deflated(size, '\0');
    const int status = compress(reinterpret_cast<Bytef*>(deflated.data()), &size,
                                reinterpret_cast<const Bytef*>(content.data()), content.size());
    if (status != Z_OK) throw std::runtime_error(zError(status));
    deflated.resize(size);
    return deflated;
}

}  // namespace

void PackWriter::Add(std::string name, std::string_view content) {
    std::replace(name.begin(), name.end(), '/', kPackSeparator);
    m_entries.push_back({std::move(name), content.size(), Deflate(content)});
}

std::string PackWriter::Build(Key key) const {
    if (key.empty()) throw std::runtime_error("the key is empty");
    // The directory holds the offsets of the data behind it, so a first draft measures it.
    const std::string directory = BuildDirectory(sizeof(PackHeader) + BuildDirectory(0).size());
    const PackHeader header{.entryCount = static_cast<uint32_t>(m_entries.size()),
                            .directorySize = ToField(directory.size()),
                            .directoryDigest = SHA1::Of(directory.data(), directory.size())};

    const CipherRC4 cipher(key.data(), ToField(key.size()), 0);
    std::string file;
    AppendValue(file, header);
    AppendEnciphered(file, directory, cipher, kPackDirectoryDiscard);
    for (const Entry& entry : m_entries) {
        const unsigned discard = PackEntryDiscard(ToField(entry.deflated.size()));
        AppendEnciphered(file, entry.deflated, cipher, discard);
    }
    return file;
}

std::string PackWriter::BuildDirectory(size_t dataOffset) const {
    std::string directory;
    int32_t offset = ToField(dataOffset);
    for (const Entry& entry : m_entries) {
        // With `dataOffset` 100 and deflated sizes of 30 and 20, the entries start at 100 and 130,
        // and the data ends at 150.
        const int32_t end = ToField(offset + entry.deflated.size());
        // The terminating null is counted and stored: "ab" has a length of 3.
        const int32_t fieldLength = ToField(entry.name.size() + 1);
        AppendValue(directory, fieldLength);
        directory.append(entry.name.c_str(), fieldLength);
        AppendValue(directory, PackExtent{offset, ToField(entry.size), end - offset});
        offset = end;
    }
    return directory;
}

}  // namespace pack
