#pragma once

#include <cstdio>
#include <memory>
#include <span>

#include "framework/io/IIOStream.h"

namespace QLX {

/// The device's file system, and the one file of it that this object has open: `Open` and
/// `Create` close any earlier file and return the object itself.
class FileStream : public IIOStreamCreator, public IIOStream {
public:
    /// Never makes a file, whatever the access.
    IIOStream* Open(const FileName& name, StreamAccess access) override;
    /// As `Open` for reading, but null for anything other than a regular file: opening a FIFO
    /// waits for a writer, and a device may never end.
    IIOStream* OpenRegularFile(const FileName& name);
    /// Null stands for this object's stream. False when no file was open or its last bytes could
    /// not be written.
    bool Close(IIOStream* stream) override;
    /// Opens for reading and writing, making the file and the last level of its directory as
    /// needed. Only a directory that cannot be made gives null, so test `IsOpen` as well.
    IIOStream* Create(const FileName& name) override;
    /// As `Create`, but empties an existing file. To save data, prefer `ReplaceFile`.
    virtual IIOStream* CreateNew(const FileName& name);
    /// Opens for writing a new, empty regular file of this object's own, in place of whatever
    /// stood at the name: a link there is replaced, not written through. Null when that cannot
    /// be done, as with a folder at the name.
    IIOStream* CreateAfresh(const FileName& name);
    bool Delete(const FileName& name) override;
    bool Exists(const FileName& name) override;
    bool Rename(const FileName& from, const FileName& to) override;
    /// Gives the file at `from` the name `to` as well, without reading a byte of it. False when
    /// something stands at `to` or the file system has no such links.
    static bool Link(const FileName& from, const FileName& to);
    /// Whether both names stand for one file. A symbolic link counts as itself, not its target.
    static bool IsSameFile(const FileName& one, const FileName& other);

    const FileName& GetName() const override { return m_name; }
    int Read(void* buffer, unsigned count) override;
    int Write(const void* data, unsigned count) override;
    int Seek(int offset, StreamSeek origin) override;
    int GetOffset() const override;
    int GetSize() const override;
    bool IsReadable() const override { return (m_access & ACCESS_READ) != 0; }
    bool IsWritable() const override { return (m_access & ACCESS_WRITE) != 0; }
    bool IsOpen() const override { return m_file != nullptr; }

    /// Waits until what was written is on the disk.
    bool Flush();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void Prepare(const FileName& name, StreamAccess access);
    bool OpenInMode(const char* mode);
    /// Takes over an open descriptor, or fails on a negative one.
    bool Adopt(int descriptor, const char* mode);

    FileName m_name;
    std::unique_ptr<std::FILE, Closer> m_file;
    StreamAccess m_access = ACCESS_READ;
};

/// Opens `path` with the `open` flags given, but only a regular file: a FIFO is not waited for,
/// and anything else gives -1, as a failed open does. A file that `O_CREAT` makes anyone may read
/// and write, as far as the umask lets them.
int OpenRegularDescriptor(const char* path, int flags);

/// Makes `bytes` the content of a file in one step: after a failure or a power cut, the earlier
/// file is still whole. Makes the last level of the directory as needed. The draft, the name
/// with ".new" added, is always a file of its own, whatever stood at that name before. After a
/// failure, `errno` says why.
[[nodiscard]] bool ReplaceFile(const FileName& name, std::span<const unsigned char> bytes);

}  // namespace QLX
