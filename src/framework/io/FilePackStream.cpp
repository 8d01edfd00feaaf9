/*
 * Reads files out of an enciphered, compressed pack. `LoadFilePack` opens the pack, deciphers its
 * directory, checks it and indexes the entries by name. `Open` then looks up an entry, unpacks it
 * into memory if no stream has it open, and hands out a stream over those bytes. Entry names point
 * into the directory's bytes and the index points at the entries, so these must live and go
 * together.
 */
#include "framework/io/FilePackStream.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "framework/io/AssetStream.h"
#include "framework/io/ReadPackStream.h"
#include "framework/io/Unreadable.h"
#include "platform/engine/Inflate.h"

namespace QLX {
namespace {

constexpr int kEntryBuckets = 4096;

// Why a pack is refused.
constexpr const char* kNoKey = "it needs a key";
constexpr const char* kMissing = "it is missing or cannot be opened";
constexpr const char* kShortHeader = "it is shorter than its header";
constexpr const char* kDirectoryOutside = "its directory runs past the end of the file";
constexpr const char* kDirectoryUnread = "its directory cannot be read";
constexpr const char* kWrongDigest =
    "its directory does not match its digest, so it is damaged or made with another key";
constexpr const char* kFewerRecords = "its directory holds fewer records than its header counts";
constexpr const char* kEntryOutside = "its directory places an entry outside the file";

using Bytes = std::span<const unsigned char>;

/// Moves a value off the front of `bytes`.
template <typename T>
bool Take(Bytes& bytes, T& value) {
    // On failure `bytes` is left as it was.
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes = bytes.subspan(sizeof value);
    return true;
}

// Subtracting avoids the overflow that adding offset and size could cause. In a file of 100 bytes,
// offset 90 allows a packed size of 10 but not 11. The unpacked size may exceed the file, so it
// only has to be non-negative.
bool LiesInFile(const PackExtent& extent, int fileSize) {
    return extent.offset >= 0 && extent.size >= 0 && extent.packedSize >= 0 &&
           extent.packedSize <= fileSize - extent.offset;
}

/// Null when the record is sound, else why it is not.
const char* TakeRecord(Bytes& directory, int fileSize, FilePackStream::PackedFile& entry) {
    uint32_t fieldLength = 0;
    // The length itself is already taken off, so it is compared with what really follows it.
    if (!Take(directory, fieldLength) || fieldLength > directory.size()) return kFewerRecords;
    // The name is used in place as a C string, so its terminator must lie within its own field. An
    // empty field fails here too.
    if (!std::memchr(directory.data(), '\0', fieldLength)) return kFewerRecords;
    entry.name = reinterpret_cast<const char*>(directory.data());
    directory = directory.subspan(fieldLength);
    if (!Take(directory, entry.extent)) return kFewerRecords;
    return LiesInFile(entry.extent, fileSize) ? nullptr : kEntryOutside;
}

}  // namespace

FilePackStream::FilePackStream() : FilePackStream(std::make_unique<AssetStream>()) {}

FilePackStream::FilePackStream(std::unique_ptr<IIOStreamCreator> source)
    : m_source(std::move(source)), m_entryMap(kEntryBuckets) {}

FilePackStream::~FilePackStream() = default;

bool FilePackStream::LoadFilePack(const FileName& name, const unsigned char* key, int keyLength) {
    // The old pack's file closes even when the new load is refused. Its directory stays until the
    // new pack has been opened.
    UnloadFilePack();
    m_refusal = keyLength < 1 ? kNoKey : nullptr;
    if (m_refusal) return false;
    m_packFile = m_source->Open(name, ACCESS_READ);
    if (!m_packFile) {
        m_refusal = kMissing;
        return false;
    }

    ForgetDirectory();
    m_packName = name;
    // Kept at the start of the keystream. Each read works on a copy, which spares the long key
    // schedule.
    m_keyedCipher.Initialize(key, keyLength, 0);
    m_refusal = ReadDirectory();
    if (!m_refusal) return true;
    // Reading may have stopped halfway, so entries already added must go.
    ForgetDirectory();
    UnloadFilePack();
    return false;
}

// Closes only the pack's file. The directory and the open streams stay, but entries that are not
// unpacked can no longer be opened.
bool FilePackStream::UnloadFilePack() {
    return m_packFile && m_source->Close(std::exchange(m_packFile, nullptr));
}

const char* FilePackStream::GetFileName(int index) const {
    return m_entries.IsValidIndex(index) ? m_entries[index].name : nullptr;
}

IIOStream* FilePackStream::Open(const FileName& name, StreamAccess access) {
    m_name = name;
    m_access = access;
    PackedFile* entry = FindEntry(name);
    // While a stream has the entry open its bytes are in memory already, so a further stream
    // shares them and the pack is not read.
    if (!entry || (entry->openCount == 0 && !Unpack(*entry))) return nullptr;
    return m_openStreams.Push(std::make_unique<ReadPackStream>(*entry)).get();
}

bool FilePackStream::Close(IIOStream* stream) {
    const int openBefore = m_openStreams.GetCount();
    // The streams are owned here, so removing one destroys it. A pointer that is not in the list
    // changes nothing and gives false.
    m_openStreams.RemoveIf([stream](const auto& open) { return open.get() == stream; });
    return m_openStreams.GetCount() < openBefore;
}

void FilePackStream::ForgetDirectory() {
    // Users go before what they use: streams before entries, the index before the entries it
    // points at, and the entries before the bytes that hold their names.
    m_openStreams.RemoveAll();
    m_entryMap.RemoveAll();
    m_entries.RemoveAll();
    m_directory.RemoveAll();
}

const char* FilePackStream::ReadDirectory() {
    PackHeader header;
    if (!ReadValue(*m_packFile, header)) return kShortHeader;
    // The directory follows the header directly. Checking its size first keeps a damaged header
    // from asking for a negative or huge allocation below.
    if (!LiesInFile({.offset = sizeof header, .packedSize = header.directorySize},
                    m_packFile->GetSize())) {
        return kDirectoryOutside;
    }
    if (!ReadEnciphered(m_directory, header.directorySize, kPackDirectoryDiscard)) {
        return kDirectoryUnread;
    }
    // The digest is of the deciphered bytes, so a wrong key shows up here, before any record is
    // parsed.
    if (SHA1::Of(m_directory.GetData(), header.directorySize) != header.directoryDigest) {
        return kWrongDigest;
    }
    return ParseDirectory(header.entryCount);
}

const char* FilePackStream::ParseDirectory(uint32_t entryCount) {
    // The digest does not cover the count, so the records must bear it out. Whatever follows the
    // last of them is not read.
    const int fileSize = m_packFile->GetSize();
    Bytes rest = m_directory;
    for (uint32_t i = 0; i < entryCount; ++i) {
        if (const char* refusal = TakeRecord(rest, fileSize, m_entries.Push())) return refusal;
    }
    // Waits until all entries are pushed, since a growing array may move them and leave the index
    // with dangling pointers.
    for (PackedFile& entry : m_entries) m_entryMap.Insert(entry.name, &entry);
    return nullptr;
}

// Reads from the file's present position, so the caller seeks first. `size` must have passed
// `LiesInFile`.
bool FilePackStream::ReadEnciphered(Array<unsigned char>& bytes, int size, unsigned discard) {
    bytes.Resize(size);
    if (m_packFile->Read(bytes.GetData(), size) != size) return false;
    CipherRC4 cipher = m_keyedCipher;
    // Directory and entries start at different places in the keystream, chosen by `discard`; the
    // writer must have dropped the same number of bytes.
    cipher.Discard(discard);
    cipher.Encrypt(bytes.GetData(), size);
    return true;
}

bool FilePackStream::Unpack(PackedFile& entry) {
    const auto [offset, size, packedSize] = entry.extent;
    // The pack's file was closed after its directory was read. This is no damage, so nothing is
    // reported.
    if (!m_packFile) return false;
    Array<unsigned char> packed;
    if (m_packFile->Seek(offset, SEEK_BEGIN) != offset ||
        !ReadEnciphered(packed, packedSize, PackEntryDiscard(packedSize))) {
        ReportDamage(entry, "its data cannot be read");
        return false;
    }

    const auto bytes = engine::InflateExactly(packed, size);
    if (!bytes) {
        CString<char> why;
        why.Format("it does not inflate to its %d bytes", size);
        ReportDamage(entry, why.GetString());
        return false;
    }
    entry.data.Append(*bytes);
    return true;
}

void FilePackStream::ReportDamage(const PackedFile& entry, const char* why) const {
    const CString<char> what = m_packName.GetFullPath() + " entry " + entry.name;
    ReportUnreadable(what.GetString(), why);
}

FilePackStream::PackedFile* FilePackStream::FindEntry(const FileName& name) {
    CString<char> key = name.GetFullPath();
    // `FileName` has turned backslashes into slashes, while the index holds names as the pack
    // spells them, with its own separator.
    std::replace(key.GetBuffer(), key.GetBuffer() + key.GetLength(), '/', kPackSeparator);
    PackedFile** entry = m_entryMap.Lookup(key);
    return entry ? *entry : nullptr;
}

}  // namespace QLX
