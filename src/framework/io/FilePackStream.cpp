#include "framework/io/FilePackStream.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "framework/io/AssetStream.h"
#include "framework/io/ReadPackStream.h"
#include "platform/engine/Inflate.h"

namespace QLX {
namespace {

constexpr int kEntryBuckets = 4096;

using Bytes = std::span<const unsigned char>;

/// Moves a value off the front of `bytes`.
template <typename T>
bool Take(Bytes& bytes, T& value) {
    if (bytes.size() < sizeof value) return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes = bytes.subspan(sizeof value);
    return true;
}

bool LiesInFile(const PackExtent& extent, int fileSize) {
    return extent.offset >= 0 && extent.size >= 0 && extent.packedSize >= 0 &&
           extent.packedSize <= fileSize - extent.offset;
}

bool TakeRecord(Bytes& directory, int fileSize, FilePackStream::PackedFile& entry) {
    uint32_t fieldLength = 0;
    if (!Take(directory, fieldLength) || fieldLength > directory.size()) return false;
    if (!std::memchr(directory.data(), '\0', fieldLength)) return false;
    entry.name = reinterpret_cast<const char*>(directory.data());
    directory = directory.subspan(fieldLength);
    return Take(directory, entry.extent) && LiesInFile(entry.extent, fileSize);
}

}  // namespace

FilePackStream::FilePackStream() : FilePackStream(std::make_unique<AssetStream>()) {}

FilePackStream::FilePackStream(std::unique_ptr<IIOStreamCreator> source)
    : m_source(std::move(source)), m_entryMap(kEntryBuckets) {}

FilePackStream::~FilePackStream() = default;

bool FilePackStream::LoadFilePack(const FileName& name, const unsigned char* key, int keyLength) {
    UnloadFilePack();
    if (keyLength < 1) return false;
    m_packFile = m_source->Open(name, ACCESS_READ);
    if (!m_packFile) return false;

    ForgetDirectory();
    m_keyedCipher.Initialize(key, keyLength, 0);
    if (ReadDirectory()) return true;
    ForgetDirectory();
    UnloadFilePack();
    return false;
}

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
    if (!entry || (entry->openCount == 0 && !Unpack(*entry))) return nullptr;
    return m_openStreams.Push(std::make_unique<ReadPackStream>(*entry)).get();
}

bool FilePackStream::Close(IIOStream* stream) {
    const int openBefore = m_openStreams.GetCount();
    m_openStreams.RemoveIf([stream](const auto& open) { return open.get() == stream; });
    return m_openStreams.GetCount() < openBefore;
}

void FilePackStream::ForgetDirectory() {
    m_openStreams.RemoveAll();
    m_entryMap.RemoveAll();
    m_entries.RemoveAll();
    m_directory.RemoveAll();
}

bool FilePackStream::ReadDirectory() {
    PackHeader header;
    if (!ReadValue(*m_packFile, header)) return false;
    if (!LiesInFile({.offset = sizeof header, .packedSize = header.directorySize},
                    m_packFile->GetSize())) {
        return false;
    }
    return ReadEnciphered(m_directory, header.directorySize, kPackDirectoryDiscard) &&
           SHA1::Of(m_directory.GetData(), header.directorySize) == header.directoryDigest &&
           ParseDirectory(header.entryCount);
}

bool FilePackStream::ParseDirectory(uint32_t entryCount) {
    // The digest does not cover the count, so the records must bear it out. Whatever follows the
    // last of them is not read.
    const int fileSize = m_packFile->GetSize();
    Bytes rest = m_directory;
    for (uint32_t i = 0; i < entryCount; ++i) {
        if (!TakeRecord(rest, fileSize, m_entries.Push())) return false;
    }
    for (PackedFile& entry : m_entries) m_entryMap.Insert(entry.name, &entry);
    return true;
}

bool FilePackStream::ReadEnciphered(Array<unsigned char>& bytes, int size, unsigned discard) {
    bytes.Resize(size);
    if (m_packFile->Read(bytes.GetData(), size) != size) return false;
    CipherRC4 cipher = m_keyedCipher;
    cipher.Discard(discard);
    cipher.Encrypt(bytes.GetData(), size);
    return true;
}

bool FilePackStream::Unpack(PackedFile& entry) {
    const auto [offset, size, packedSize] = entry.extent;
    if (!m_packFile || m_packFile->Seek(offset, SEEK_BEGIN) != offset) return false;
    Array<unsigned char> packed;
    if (!ReadEnciphered(packed, packedSize, PackEntryDiscard(packedSize))) return false;

    const auto bytes = engine::InflateExactly(packed, size);
    if (!bytes) return false;
    entry.data.Append(*bytes);
    return true;
}

FilePackStream::PackedFile* FilePackStream::FindEntry(const FileName& name) {
    CString<char> key = name.GetFullPath();
    std::replace(key.GetBuffer(), key.GetBuffer() + key.GetLength(), '/', kPackSeparator);
    PackedFile** entry = m_entryMap.Lookup(key);
    return entry ? *entry : nullptr;
}

}  // namespace QLX
