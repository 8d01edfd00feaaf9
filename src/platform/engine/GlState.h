#pragma once

#include <GLES2/gl2.h>

#include <cstdint>

/// The engine's record of the GL context's state. Setting what is already set costs no GL call,
/// so all changes to this state must pass through here. GL thread only.
namespace engine::gl {

inline constexpr int kTextureUnits = 8;

struct RenderState {
    GLenum frontFace = GL_CCW;
    bool culling = false;
    bool blending = false;
    GLenum sourceFactor = GL_ONE;
    GLenum destinationFactor = GL_ZERO;
    bool depthTest = false;
    bool depthWrite = true;
    GLenum depthFunction = GL_LESS;
};

void Apply(const RenderState& state);
void UseProgram(GLuint program);
/// `target` is `GL_ARRAY_BUFFER` or `GL_ELEMENT_ARRAY_BUFFER`.
void BindBuffer(GLenum target, GLuint buffer);
/// `target` is `GL_TEXTURE_2D` or `GL_TEXTURE_CUBE_MAP`.
void BindTexture(int unit, GLuint texture, GLenum target = GL_TEXTURE_2D);

/// Where a vertex attribute is read from in the bound array buffer.
struct AttributeSource {
    GLint components = 0;
    GLenum type = GL_FLOAT;
    bool normalised = false;
    GLsizei stride = 0;
    int offset = 0;

    bool operator==(const AttributeSource&) const = default;
};

void SetAttributeSource(GLuint attribute, const AttributeSource& source);
/// Bit n of `mask` stands for attribute n.
void EnableAttributes(uint32_t mask);

/// Clears the buffers named by `mask` whatever the depth write flag is, and leaves the flag alone.
void Clear(GLbitfield mask, float depth = 1);

/// While it lives, `texture` is the one that texture calls act on and that unit 0 samples.
class ScopedTexture {
public:
    explicit ScopedTexture(GLuint texture, GLenum target = GL_TEXTURE_2D);
    ~ScopedTexture();
    ScopedTexture(const ScopedTexture&) = delete;
    ScopedTexture& operator=(const ScopedTexture&) = delete;

private:
    GLenum m_target;
    GLuint m_previous;
};

/// To be called when a context is made or destroyed: every `Object` so far loses its name.
void ResetContext();

/// Owns the name of a GL object, for as long as the context in which it was made lives.
class Object {
public:
    enum class Kind { Buffer, Texture, Program, Framebuffer, Renderbuffer };

    Object() = default;
    /// Makes a new object. Without a context the name stays 0.
    explicit Object(Kind kind);
    ~Object();
    Object(Object&& other) noexcept;
    Object& operator=(Object&& other) noexcept;

    /// 0 once the context is gone: the next one gives the same numbers to other objects.
    GLuint Name() const;

private:
    Kind m_kind = Kind::Buffer;
    GLuint m_name = 0;
    uint32_t m_context = 0;
};

}  // namespace engine::gl
