/*
 * Wraps buffer objects and describes how vertices feed the shader attributes. Sources are set once
 * in a table, and binding replays the table against a given buffer through the state record, which
 * drops repeated calls.
 */
#include "platform/engine/GpuBuffer.h"

namespace engine {

GpuBuffer::GpuBuffer(GLenum target, size_t size, GLenum usage, const void* contents)
    : m_object(gl::Object::Kind::Buffer), m_target(target) {
    // Without a name, binding would select buffer 0, which has no storage to fill.
    if (Name() == 0) return;
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(size), contents, usage);
}

void GpuBuffer::Bind() const {
    gl::BindBuffer(m_target, Name());
}

void GpuBuffer::Upload(size_t offset, const void* bytes, size_t count) {
    if (Name() == 0) return;
    Bind();
    glBufferSubData(m_target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(count), bytes);
}

void VertexInputs::Set(Attribute attribute, const gl::AttributeSource& source) {
    m_sources[static_cast<size_t>(attribute)] = source;
}

void VertexInputs::Bind(const GpuBuffer& vertices) const {
    // Comes first because each source is tied to the array buffer bound at that moment.
    vertices.Bind();
    uint32_t enabled = 0;
    for (GLuint attribute = 0; attribute < m_sources.size(); ++attribute) {
        // Without a buffer GL would take the offsets for addresses.
        if (m_sources[attribute].components == 0 || vertices.Name() == 0) continue;
        gl::SetAttributeSource(attribute, m_sources[attribute]);
        // Position and TexCoord alone give 1 | 4 = 5; the attributes left out are switched off
        // below.
        enabled |= 1u << attribute;
    }
    gl::EnableAttributes(enabled);
}

}  // namespace engine
