#include "framework/io/MemoryStream.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace QLX {

MemoryStream::MemoryStream(FileName name, int initialCapacity, int maxSize, StreamAccess access)
    : m_name(std::move(name)), m_access(access), m_maxSize(maxSize) {
    m_buffer.EnsureCapacity(initialCapacity);
}

MemoryStream::MemoryStream(unsigned char* data, int size, StreamAccess access)
    : m_access(access), m_maxSize(size), m_size(size), m_ownsBytes(false), m_external(data) {}

int MemoryStream::Read(void* buffer, unsigned count) {
    const int length = CountAvailable(count);
    if (length == 0) return 0;
    std::memcpy(buffer, GetData() + m_offset, length);
    m_offset += length;
    return length;
}

int MemoryStream::Write(const void* data, unsigned count) {
    const int length = m_ownsBytes ? MakeRoom(count) : CountAvailable(count);
    if (length == 0) return 0;
    std::memcpy((m_ownsBytes ? m_buffer.GetData() : m_external) + m_offset, data, length);
    m_offset += length;
    m_size = std::max(m_size, m_offset);
    return length;
}

int MemoryStream::Seek(int offset, StreamSeek origin) {
    m_offset = static_cast<int>(std::clamp<int64_t>(SeekTarget(offset, origin), 0, INT_MAX));
    return m_offset;
}

void MemoryStream::SetSize(int size) {
    m_size = std::clamp(size, 0, m_ownsBytes ? INT_MAX : m_maxSize);
    if (m_ownsBytes) GrowBuffer(m_size);
    if (m_offset >= m_size) m_offset = std::max(m_size - 1, 0);
}

std::span<const unsigned char> MemoryStream::GetBytes() const {
    return {GetData(), static_cast<size_t>(m_size)};
}

int MemoryStream::MakeRoom(unsigned count) {
    int64_t end = int64_t{m_offset} + count;
    if (end <= m_buffer.GetCount()) return static_cast<int>(count);
    if (m_maxSize != kUnlimited) end = std::min<int64_t>(end, m_maxSize);
    if (end > INT_MAX || end <= m_offset) return 0;
    GrowBuffer(static_cast<int>(end));
    return static_cast<int>(end - m_offset);
}

void MemoryStream::GrowBuffer(int size) {
    if (size > m_buffer.GetCount()) m_buffer.Resize(size);
}

}  // namespace QLX
