#pragma once

#include <memory>

#include "framework/core/Array.h"
#include "framework/core/HashMap.h"
#include "framework/io/CipherRC4.h"
#include "framework/io/IIOStream.h"
#include "framework/io/PackFormat.h"

namespace QLX {

class ReadPackStream;

/// Reads a resource pack. It takes no lock, so each user keeps a reader of its own.
class FilePackStream : public IIOStreamCreator, public IIOStream {
public:
    struct PackedFile {
        const char* name = nullptr;  ///< Points into the directory.
        PackExtent extent;
        int openCount = 0;
        Array<unsigned char> data;  ///< Unpacked, and shared by the streams that are open.
    };

    /// Looks for packs among the assets.
    FilePackStream();
    /// Looks for packs in `source`.
    explicit FilePackStream(std::unique_ptr<IIOStreamCreator> source);
    ~FilePackStream() override;

    /// Mounts a pack; false when it is missing, damaged or made with another key. Once the file is
    /// found, the earlier pack is forgotten and its streams are closed.
    bool LoadFilePack(const FileName& name, const unsigned char* key, int keyLength);
    /// Why the last `LoadFilePack` failed, as in "it is missing or cannot be opened"; null after
    /// one that succeeded.
    const char* GetRefusal() const { return m_refusal; }
    /// Closes the pack's file. The directory and the open streams stay usable.
    bool UnloadFilePack();

    int GetFileCount() const { return m_entries.GetCount(); }
    /// In directory order, with backslashes; null when there is no such entry.
    const char* GetFileName(int index) const;

    /// Names are case-sensitive. Null when the entry is missing or damaged; a damaged one is
    /// reported, once, on standard error.
    IIOStream* Open(const FileName& name, StreamAccess access) override;
    bool Close(IIOStream* stream) override;
    bool Exists(const FileName& name) override { return FindEntry(name) != nullptr; }
    IIOStream* Create(const FileName&) override { return nullptr; }
    bool Delete(const FileName&) override { return false; }
    bool Rename(const FileName&, const FileName&) override { return false; }

    // As a stream the reader is never open. It only tells what `Open` was last asked for.
    const FileName& GetName() const override { return m_name; }
    int Read(void*, unsigned) override { return 0; }
    int Write(const void*, unsigned) override { return 0; }
    int Seek(int, StreamSeek) override { return 0; }
    int GetOffset() const override { return 0; }
    int GetSize() const override { return 0; }
    bool IsReadable() const override { return (m_access & ACCESS_READ) != 0; }
    bool IsWritable() const override { return (m_access & ACCESS_WRITE) != 0; }
    bool IsOpen() const override { return false; }

private:
    void ForgetDirectory();
    // Each returns null, or why the pack is refused.
    const char* ReadDirectory();
    const char* ParseDirectory(uint32_t entryCount);
    bool ReadEnciphered(Array<unsigned char>& bytes, int size, unsigned discard);
    bool Unpack(PackedFile& entry);
    void ReportDamage(const PackedFile& entry, const char* why) const;
    PackedFile* FindEntry(const FileName& name);

    FileName m_name;
    StreamAccess m_access = ACCESS_READ;
    std::unique_ptr<IIOStreamCreator> m_source;
    IIOStream* m_packFile = nullptr;
    FileName m_packName;  ///< Of the pack whose directory is held.
    const char* m_refusal = nullptr;
    CipherRC4 m_keyedCipher;  ///< Stays at the start of the keystream; each read uses a copy.
    Array<unsigned char> m_directory;
    Array<PackedFile> m_entries;
    HashMap<const char*, PackedFile*> m_entryMap;
    Array<std::unique_ptr<ReadPackStream>> m_openStreams;
};

}  // namespace QLX
