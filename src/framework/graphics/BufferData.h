#pragma once

#include <algorithm>
#include <cstddef>

#include "framework/core/Array.h"

namespace engine {
class GpuBuffer;
}

namespace QLX {

/// The copy in memory of a vertex or index buffer, and the part of it that GL has not seen yet.
class BufferData {
public:
    /// Zero-filled, unlocked and with nothing to upload.
    void Reset(int size);

    std::byte* GetBytes() { return m_bytes.GetData(); }
    const std::byte* GetBytes() const { return m_bytes.GetData(); }
    int GetSize() const { return m_bytes.GetCount(); }

    /// Null when it is locked already, or empty.
    std::byte* Lock();
    void Unlock() { m_locked = false; }
    bool IsLocked() const { return m_locked; }

    /// Widens the one range that the next upload sends.
    void MarkDirty(int start, int size) {
        m_dirtyStart = std::min(m_dirtyStart, start);
        m_dirtyEnd = std::max(m_dirtyEnd, start + size);
    }
    bool IsDirty() const { return m_dirtyEnd > m_dirtyStart; }
    void UploadChanges(engine::GpuBuffer& target);

private:
    void MarkClean();

    Array<std::byte> m_bytes;
    int m_dirtyStart = 0;
    int m_dirtyEnd = 0;
    bool m_locked = false;
};

}  // namespace QLX
