#pragma once

#include <span>

#include "framework/core/Array.h"
#include "framework/io/IIOStream.h"

namespace QLX {

/// A stream over a growing buffer of its own, or over the caller's bytes.
class MemoryStream : public IIOStream {
public:
    static constexpr int kUnlimited = 0;

    /// An empty stream that can be read and grows without limit.
    MemoryStream() = default;
    MemoryStream(FileName name, int initialCapacity, int maxSize, StreamAccess access);
    /// `data` must outlive the stream, which never grows past `size`.
    MemoryStream(unsigned char* data, int size, StreamAccess access);

    const FileName& GetName() const override { return m_name; }
    int Read(void* buffer, unsigned count) override;
    /// A write beyond the end fills the gap with zeros.
    int Write(const void* data, unsigned count) override;
    /// The offset may pass the end.
    int Seek(int offset, StreamSeek origin) override;
    int GetOffset() const override { return m_offset; }
    int GetSize() const override { return m_size; }
    bool IsReadable() const override { return (m_access & ACCESS_READ) != 0; }
    bool IsWritable() const override { return (m_access & ACCESS_WRITE) != 0; }
    bool IsOpen() const override { return true; }

    /// An offset at or past the new end moves to the last byte.
    void SetSize(int size);
    /// The whole content, valid until the next write.
    std::span<const unsigned char> GetBytes() const;

private:
    /// Returns how many of `count` bytes can then be written at the offset.
    int MakeRoom(unsigned count);
    void GrowBuffer(int size);
    const unsigned char* GetData() const { return m_ownsBytes ? m_buffer.GetData() : m_external; }

    FileName m_name;
    StreamAccess m_access = ACCESS_READWRITE;
    int m_maxSize = kUnlimited;
    int m_size = 0;
    bool m_ownsBytes = true;
    Array<unsigned char> m_buffer;  ///< May hold more than `m_size` bytes.
    unsigned char* m_external = nullptr;
    int m_offset = 0;
};

}  // namespace QLX
