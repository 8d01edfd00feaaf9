/*
 * Fills an index buffer's GL object from its copy in memory, at creation and on restoring.
 */
#include "framework/graphics/IndexBuffer.h"

namespace QLX {

void IndexBuffer::Create(int count, int elementSize) {
    Invalidate();
    m_count = std::max(count, 0);
    m_elementSize = elementSize <= 2 ? 2 : 4;
    // Must precede `Restore`, which takes size and contents from here.
    m_data.Reset(m_count * m_elementSize);
    Restore();
}

void IndexBuffer::Invalidate() {
    m_buffer = {};
    Unlock();
}

void IndexBuffer::Restore() {
    m_buffer = engine::GpuBuffer(GL_ELEMENT_ARRAY_BUFFER, m_data.GetSize(), GL_STATIC_DRAW,
                                 m_data.GetBytes());
}

}  // namespace QLX
