#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/Singleton.h"
#include "framework/io/FileName.h"
#include "framework/io/SHA1.h"

namespace QLX {

class IIOStream;

/// A directory of named profiles: one enciphered file each, and an index of their digests.
/// One thread uses it at a time. One made by value is not the process-wide one.
class GameSave : public Singleton<GameSave> {
public:
    static constexpr int kKeySize = SHA1::kDigestSize;
    static constexpr int kMaxNameLength = 64;
    using Key = std::array<unsigned char, kKeySize>;

    struct ProfileHeader {
        uint32_t size = sizeof(ProfileHeader);
        std::array<char, kMaxNameLength> name{};  ///< Padded with NULs, if there is room for any.
        SHA1::Digest digest{};                    ///< Of the data, and the key of its file.
    };
    static_assert(sizeof(ProfileHeader) == 88);

    /// Both keys have `kKeySize` bytes. Key B names the owner; key A is only stored.
    void Initialize(const char* directory, unsigned version, const unsigned char* keyA,
                    const unsigned char* keyB);

    /// Reads the index. One that is damaged, another owner's or another version's reads as empty;
    /// one cut short in its records keeps those that are whole.
    void Load();
    /// Writes the index.
    bool Save() const;
    const Array<ProfileHeader>& GetProfiles() const { return m_profiles; }

    /// The title of a profile's file: in lower case, cut to length, and never that of the index.
    CString<char> GetSaveFileName(const char* name) const;

    /// False, with the earlier profile intact, when a write fails or the name holds a slash or a
    /// backslash.
    bool Save(const char* name, IIOStream& data);
    bool Save(const char* name, const unsigned char* bytes, unsigned count);
    /// Writes a profile to the start of `out`. A damaged one is deleted, and reported through
    /// `corrupt` unless that is null. A save cut off after writing the index leaves the data that
    /// the index names waiting beside the earlier file; it is taken in the earlier file's place.
    bool Load(const char* name, IIOStream& out, bool* corrupt);
    /// Deletes a profile's file, and one left waiting. Its record stays in the index.
    bool Delete(const char* name);

private:
    struct IndexHeader {
        uint32_t size = sizeof(IndexHeader);
        uint32_t version = 0;
        uint32_t reserved0 = 0;
        uint32_t profileCount = 0;
        Key keyA{};
        Key keyB{};
        std::array<unsigned char, 32> reserved1{};
    };
    static_assert(sizeof(IndexHeader) == 88);

    /// Whether a profile's file left waiting holds the data that `digest` names, read into
    /// `bytes`, and whether it could then be moved into place.
    enum class WaitingFile { None, Taken, Stuck };

    bool ReadIndex(IIOStream& file);
    WaitingFile TakeWaitingFile(const CString<char>& title, const SHA1::Digest& digest,
                                Array<unsigned char>& bytes) const;
    /// Moves into place what a save cut off after writing the index left waiting, before another
    /// file waits there. False when it cannot be moved.
    bool SettleCutOffSave(const CString<char>& title) const;
    int FindProfile(const CString<char>& title) const;
    void RecordProfile(const CString<char>& title, const SHA1::Digest& digest);
    FileName FileOf(const CString<char>& title, const char* extension = ".sav") const;

    CString<char> m_directory;
    IndexHeader m_emptyHeader;  ///< Holds the owner's version and keys.
    IndexHeader m_header;
    Array<ProfileHeader> m_profiles;
};

}  // namespace QLX
