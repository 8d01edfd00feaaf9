#include "framework/io/GameSave.h"

#include <algorithm>
#include <cstring>

#include "framework/core/StringUtil.h"
#include "framework/io/CipherRC4.h"
#include "framework/io/FileStream.h"
#include "framework/io/MemoryStream.h"

// The index file holds its enciphered header, that header's digest in the clear, and then the
// profile records, each enciphered on its own.
namespace QLX {
namespace {

constexpr const char* kIndexTitle = "system";
/// A profile's new file waits under this name until the index, which holds its key, is written.
constexpr const char* kWaitingExtension = ".next";

/// Each kind of data takes its discard count from another byte of its key.
enum class DiscardByte { Record = 3, Profile = 4, Header = 9 };

void Cipher(const GameSave::Key& key, DiscardByte discardByte, void* data, unsigned size) {
    const unsigned discard = key[static_cast<int>(discardByte)];
    CipherRC4(key.data(), GameSave::kKeySize, discard).Encrypt(data, size);
}

bool StaysInDirectory(const CString<char>& title) {
    return !std::strpbrk(title.GetString(), "/\\");
}

enum class ProfileFile { Unreadable, Damaged, Whole };

/// Reads and deciphers a file of a profile; it is whole when it holds the data that `digest` names.
ProfileFile ReadProfileFile(const FileName& path, const SHA1::Digest& digest,
                            Array<unsigned char>& bytes) {
    FileStream file;
    if (!file.OpenRegularFile(path) || !ReadAll(file, bytes)) return ProfileFile::Unreadable;
    file.Close(&file);
    Cipher(digest, DiscardByte::Profile, bytes.GetData(), bytes.GetCount());
    const bool whole = SHA1::Of(bytes.GetData(), bytes.GetCount()) == digest;
    return whole ? ProfileFile::Whole : ProfileFile::Damaged;
}

}  // namespace

void GameSave::Initialize(const char* directory, unsigned version, const unsigned char* keyA,
                          const unsigned char* keyB) {
    m_directory = directory;
    m_emptyHeader.version = version;
    std::copy_n(keyA, kKeySize, m_emptyHeader.keyA.begin());
    std::copy_n(keyB, kKeySize, m_emptyHeader.keyB.begin());
    Load();
}

void GameSave::Load() {
    FileStream file;
    if (file.OpenRegularFile(FileOf(kIndexTitle)) && ReadIndex(file)) return;
    m_header = m_emptyHeader;
    m_profiles.RemoveAll();
}

bool GameSave::Save() const {
    IndexHeader header = m_header;
    header.profileCount = m_profiles.GetCount();
    const SHA1::Digest digest = SHA1::Of(&header, sizeof header);
    Cipher(digest, DiscardByte::Header, &header, sizeof header);

    MemoryStream index;
    WriteValue(index, header);
    WriteValue(index, digest);
    for (ProfileHeader record : m_profiles) {
        Cipher(m_header.keyB, DiscardByte::Record, &record, sizeof record);
        WriteValue(index, record);
    }
    return ReplaceFile(FileOf(kIndexTitle), index.GetBytes());
}

CString<char> GameSave::GetSaveFileName(const char* name) const {
    CString<char> title = name;
    title.MakeLower();
    if (title == kIndexTitle) title += '_';
    return title.SubString(0, kMaxNameLength);
}

bool GameSave::Save(const char* name, IIOStream& data) {
    data.Seek(0, IIOStream::SEEK_BEGIN);
    Array<unsigned char> bytes;
    return ReadAll(data, bytes) && Save(name, bytes.GetData(), bytes.GetCount());
}

bool GameSave::Save(const char* name, const unsigned char* bytes, unsigned count) {
    const CString<char> title = GetSaveFileName(name);
    if (!StaysInDirectory(title)) return false;
    const SHA1::Digest digest = SHA1::Of(bytes, count);
    Array<unsigned char> enciphered;
    enciphered.Append({bytes, count});
    Cipher(digest, DiscardByte::Profile, enciphered.GetData(), count);

    // The index holds the file's key, so the new file waits aside until the index is written.
    const FileName waiting = FileOf(title, kWaitingExtension);
    if (!SettleCutOffSave(title) || !ReplaceFile(waiting, enciphered)) return false;
    const Array<ProfileHeader> earlier = m_profiles;
    RecordProfile(title, digest);
    const bool indexed = Save();
    FileStream files;
    if (indexed && files.Rename(waiting, FileOf(title))) return true;

    m_profiles = earlier;
    if (indexed) Save();
    files.Delete(waiting);
    return false;
}

bool GameSave::Load(const char* name, IIOStream& out, bool* corrupt) {
    Load();
    if (corrupt) *corrupt = false;
    const CString<char> title = GetSaveFileName(name);
    const int index = FindProfile(title);
    if (index < 0 || !StaysInDirectory(title)) return false;

    const SHA1::Digest digest = m_profiles[index].digest;
    Array<unsigned char> bytes;
    const ProfileFile file = ReadProfileFile(FileOf(title), digest, bytes);
    if (file != ProfileFile::Whole && TakeWaitingFile(title, digest, bytes) == WaitingFile::None) {
        if (file == ProfileFile::Damaged) {
            if (corrupt) *corrupt = true;
            m_profiles.Remove(index);
            FileStream().Delete(FileOf(title));
            Save();
        }
        return false;
    }
    out.Seek(0, IIOStream::SEEK_BEGIN);
    return out.Write(bytes.GetData(), bytes.GetCount()) == bytes.GetCount();
}

bool GameSave::Delete(const char* name) {
    Load();
    const CString<char> title = GetSaveFileName(name);
    if (!StaysInDirectory(title)) return false;
    // A file left waiting would otherwise bring the profile back.
    FileStream files;
    const bool deletedWaiting = files.Delete(FileOf(title, kWaitingExtension));
    return files.Delete(FileOf(title)) || deletedWaiting;
}

bool GameSave::ReadIndex(IIOStream& file) {
    SHA1::Digest digest;
    if (!ReadValue(file, m_header) || !ReadValue(file, digest)) return false;
    Cipher(digest, DiscardByte::Header, &m_header, sizeof m_header);
    if (SHA1::Of(&m_header, sizeof m_header) != digest) return false;
    if (m_header.keyB != m_emptyHeader.keyB || m_header.version != m_emptyHeader.version) {
        return false;
    }

    // The list grows only as records are really read, so a false count allocates nothing. An
    // index cut short keeps the records before the cut, which the next save would otherwise drop.
    m_profiles.RemoveAll();
    ProfileHeader record;
    for (uint32_t i = 0; i < m_header.profileCount && ReadValue(file, record); ++i) {
        Cipher(m_header.keyB, DiscardByte::Record, &record, sizeof record);
        m_profiles.Push(record);
    }
    return true;
}

GameSave::WaitingFile GameSave::TakeWaitingFile(const CString<char>& title,
                                                const SHA1::Digest& digest,
                                                Array<unsigned char>& bytes) const {
    const FileName waiting = FileOf(title, kWaitingExtension);
    if (ReadProfileFile(waiting, digest, bytes) != ProfileFile::Whole) return WaitingFile::None;
    return FileStream().Rename(waiting, FileOf(title)) ? WaitingFile::Taken : WaitingFile::Stuck;
}

bool GameSave::SettleCutOffSave(const CString<char>& title) const {
    const int index = FindProfile(title);
    Array<unsigned char> bytes;
    return index < 0 ||
           TakeWaitingFile(title, m_profiles[index].digest, bytes) != WaitingFile::Stuck;
}

int GameSave::FindProfile(const CString<char>& title) const {
    for (int i = 0; i < m_profiles.GetCount(); ++i) {
        if (std::strncmp(m_profiles[i].name.data(), title.GetString(), kMaxNameLength) == 0) {
            return i;
        }
    }
    return -1;
}

void GameSave::RecordProfile(const CString<char>& title, const SHA1::Digest& digest) {
    const int index = FindProfile(title);
    ProfileHeader& record = index < 0 ? m_profiles.Push() : m_profiles[index];
    record = {.digest = digest};
    StringCopyA_s(record.name.data(), kMaxNameLength, title.GetString());
}

FileName GameSave::FileOf(const CString<char>& title, const char* extension) const {
    FileName file;
    file.SetDirectory(m_directory.GetString());
    file.SetFileName(CString<char>(title + extension).GetString());
    return file;
}

}  // namespace QLX
