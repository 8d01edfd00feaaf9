#pragma once

#include <cstddef>

#include "framework/graphics/BufferData.h"
#include "platform/engine/GpuBuffer.h"

namespace QLX {

/// An array of 16-bit or 32-bit indices with a copy in GL.
class IndexBuffer {
public:
    /// An element size below 3 gives 16-bit indices, any other 32-bit ones.
    void Create(int count, int elementSize);
    /// Gives up the GL object; the indices stay.
    void Invalidate();
    void Restore();
    void Bind() const { m_buffer.Bind(); }
    /// Uploads what has changed.
    void Synchronize() { m_data.UploadChanges(m_buffer); }

    /// The indices, or null when they are locked already.
    std::byte* Lock() { return m_data.Lock(); }
    void Unlock() { m_data.Unlock(); }
    /// Marks indices for the next upload.
    void Desynchronize(int first, int count) {
        m_data.MarkDirty(first * m_elementSize, count * m_elementSize);
    }

    int GetCount() const { return m_count; }
    int GetElementSize() const { return m_elementSize; }
    /// False while there is no GL object to draw from.
    bool IsReady() const { return m_buffer.Name() != 0; }

private:
    engine::GpuBuffer m_buffer;
    BufferData m_data;
    int m_count = 0;
    int m_elementSize = 2;
};

}  // namespace QLX
