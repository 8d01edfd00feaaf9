/*
 * Keeps a byte buffer in memory and sends only its changed range to the GPU.
 */
#include "framework/graphics/BufferData.h"

#include "platform/engine/GpuBuffer.h"

namespace QLX {

void BufferData::Reset(int size) {
    m_bytes.Purge();
    m_bytes.EnsureCapacity(size);
    m_bytes.Resize(size);
    Unlock();
    MarkClean();
}

std::byte* BufferData::Lock() {
    // One lock at a time: a second call gets null.
    if (m_locked || m_bytes.IsEmpty()) return nullptr;
    m_locked = true;
    return GetBytes();
}

void BufferData::UploadChanges(engine::GpuBuffer& target) {
    // Limits the range to the buffer: -4 to 120 of 100 bytes becomes 0 to 100.
    const int start = std::max(m_dirtyStart, 0);
    const int end = std::min(m_dirtyEnd, GetSize());
    if (end > start) target.Upload(start, GetBytes() + start, end - start);
    MarkClean();
}

void BufferData::MarkClean() {
    m_dirtyStart = GetSize();
    m_dirtyEnd = 0;
}

}  // namespace QLX
