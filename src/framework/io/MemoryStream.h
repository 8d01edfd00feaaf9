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
    MemoryStream(const FileName& name, int initialCapacity, int maxSize, StreamAccess access);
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
    void GrowBuffer(int size);

    FileName m_name;
    StreamAccess m_access = ACCESS_READWRITE;
    int m_maxSize = kUnlimited;
    int m_size = 0;
    Array<unsigned char> m_buffer;
    unsigned char* m_external = nullptr;
    int m_offset = 0;
};

}  // namespace QLX
