#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/core/Array.h"
#include "framework/io/FileName.h"

namespace QLX {

/// A sequence of bytes with one offset for reading and writing.
class IIOStream {
public:
    enum StreamAccess { ACCESS_READ = 1, ACCESS_WRITE = 2, ACCESS_READWRITE = 3 };

    /// From the end, files and assets add the offset to their size, while memory streams and pack
    /// entries subtract it.
    enum StreamSeek { SEEK_BEGIN = 1, SEEK_CURRENT = 2, SEEK_FROM_END = 3 };

    /// What `Seek`, `GetOffset` and `GetSize` give for an offset or a size past what an int holds.
    static constexpr int kOutOfReach = -1;

    virtual ~IIOStream() = default;

    virtual const FileName& GetName() const = 0;
    /// Both return the number of bytes moved.
    virtual int Read(void* buffer, unsigned count) = 0;
    virtual int Write(const void* data, unsigned count) = 0;
    /// Returns the new offset, or 0 on failure.
    virtual int Seek(int offset, StreamSeek origin) = 0;
    virtual int GetOffset() const = 0;
    virtual int GetSize() const = 0;
    virtual bool IsReadable() const = 0;
    virtual bool IsWritable() const = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsEndOfStream() const { return GetOffset() >= GetSize(); }

protected:
    /// How many of `count` bytes lie between the offset and the end.
    int CountAvailable(unsigned count) const;
    /// Where a seek in memory leads, before any clamping.
    int64_t SeekTarget(int offset, StreamSeek origin) const;
    /// The C library's name for an origin.
    static int ToStdioOrigin(StreamSeek origin);
    /// A position that the platform gives: 0 for its failure, `kOutOfReach` past an int.
    static int ToOffset(int64_t position);
};

/// A place that holds named streams: the file system, the assets or a pack.
class IIOStreamCreator {
public:
    virtual ~IIOStreamCreator() = default;

    /// Null on failure. The creator owns the stream, and takes it back in `Close`.
    virtual IIOStream* Open(const FileName& name, IIOStream::StreamAccess access) = 0;
    virtual bool Close(IIOStream* stream) = 0;
    virtual IIOStream* Create(const FileName& name) = 0;
    virtual bool Delete(const FileName& name) = 0;
    virtual bool Exists(const FileName& name) = 0;
    virtual bool Rename(const FileName& from, const FileName& to) = 0;
};

/// Replaces `bytes` with the rest of the stream, or with what could be read of it: false when not
/// all of it could be read. A stream whose size or offset is out of reach is not read at all.
bool ReadAll(IIOStream& stream, Array<unsigned char>& bytes);

/// Move a number or a plain record as it lies in memory. False when only a piece of it was moved.
template <class T>
requires std::is_trivially_copyable_v<T>
bool ReadValue(IIOStream& stream, T& value) {
    return stream.Read(&value, sizeof(T)) == static_cast<int>(sizeof(T));
}

template <class T>
requires std::is_trivially_copyable_v<T>
bool WriteValue(IIOStream& stream, const T& value) {
    return stream.Write(&value, sizeof(T)) == static_cast<int>(sizeof(T));
}

}  // namespace QLX
