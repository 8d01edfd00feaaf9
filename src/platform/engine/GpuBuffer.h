#pragma once

#include <array>
#include <cstddef>

#include "platform/engine/GlState.h"

namespace engine {

/// A vertex or index buffer object.
class GpuBuffer {
public:
    GpuBuffer() = default;
    /// `contents` is `size` bytes, or null to leave them undefined.
    GpuBuffer(GLenum target, size_t size, GLenum usage, const void* contents = nullptr);

    GLuint Name() const { return m_object.Name(); }
    void Bind() const;
    void Upload(size_t offset, const void* bytes, size_t count);

private:
    gl::Object m_object;
    GLenum m_target = GL_ARRAY_BUFFER;
};

/// The locations of "a_position", "a_color", "a_texCoord" and "a_normal" in every program.
enum class Attribute : GLuint { Position = 0, Color = 1, TexCoord = 2, Normal = 6 };

/// Says which bytes of a vertex feed which attribute.
class VertexInputs {
public:
    /// Replaces an earlier source of the same attribute.
    void Set(Attribute attribute, const gl::AttributeSource& source);
    /// Points the attributes at `vertices` and switches all others off.
    void Bind(const GpuBuffer& vertices) const;

private:
    std::array<gl::AttributeSource, static_cast<size_t>(Attribute::Normal) + 1> m_sources{};
};

}  // namespace engine
