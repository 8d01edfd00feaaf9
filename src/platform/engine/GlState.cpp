/*
 * Mirrors the GL context's state and passes on only the calls that change it. This works only
 * while the mirror and GL agree, so deletions amend the record as well, and a new context resets
 * it. Objects remember the number of the context they were made in, and give up their names once
 * that number has moved on. The state is global and unlocked.
 */
#include "platform/engine/GlState.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::gl {
namespace {

constexpr GLuint kAttributes = 8;

// GL ties an attribute to the array buffer bound when its pointer is set, so the buffer is part of
// what must match.
struct Attribute {
    GLuint buffer = 0;
    AttributeSource source;
};

/// Starts as a new context does.
struct State {
    RenderState render;
    GLuint program = 0;
    GLuint arrayBuffer = 0;
    GLuint elementBuffer = 0;
    int activeUnit = 0;
    std::array<GLuint, kTextureUnits> flatTextures{};
    std::array<GLuint, kTextureUnits> cubeTextures{};
    std::array<Attribute, kAttributes> attributes{};
    uint32_t enabledAttributes = 0;
};

State g_state;
// Goes up with each reset; an `Object` whose number differs belongs to a context that is gone.
uint32_t g_context = 0;

/// Stores `wanted` and says whether it is news to GL.
template <typename T>
bool Change(T& current, const T& wanted) {
    return std::exchange(current, wanted) != wanted;
}

void Switch(GLenum capability, bool& current, bool wanted) {
    if (Change(current, wanted)) wanted ? glEnable(capability) : glDisable(capability);
}

void SetDepthWrite(bool write) {
    if (Change(g_state.render.depthWrite, write)) glDepthMask(write);
}

void Activate(int unit) {
    if (Change(g_state.activeUnit, unit)) glActiveTexture(GL_TEXTURE0 + unit);
}

// Each unit has a separate binding for each target, so a flat and a cube texture can be bound to
// one unit together.
GLuint& BoundTexture(int unit, GLenum target) {
    return (target == GL_TEXTURE_2D ? g_state.flatTextures : g_state.cubeTextures)[unit];
}

// GL may give a deleted name to the next buffer. Were the old name left in the record, binding the
// new buffer would look redundant and be skipped.
void DeleteBuffer(GLuint name) {
    if (g_state.arrayBuffer == name) g_state.arrayBuffer = 0;
    if (g_state.elementBuffer == name) g_state.elementBuffer = 0;
    for (Attribute& attribute : g_state.attributes) {
        if (attribute.buffer == name) attribute = {};
    }
    glDeleteBuffers(1, &name);
}

void DeleteTexture(GLuint name) {
    // GL drops a deleted texture from every unit of the current context, and the record follows.
    std::replace(g_state.flatTextures.begin(), g_state.flatTextures.end(), name, 0u);
    std::replace(g_state.cubeTextures.begin(), g_state.cubeTextures.end(), name, 0u);
    glDeleteTextures(1, &name);
}

void DeleteProgram(GLuint name) {
    // GL puts off deleting a program while it is in use, so it is released first.
    if (g_state.program == name) UseProgram(0);
    glDeleteProgram(name);
}

}  // namespace

void Apply(const RenderState& state) {
    RenderState& current = g_state.render;
    if (Change(current.frontFace, state.frontFace)) glFrontFace(state.frontFace);
    Switch(GL_CULL_FACE, current.culling, state.culling);
    Switch(GL_BLEND, current.blending, state.blending);
    const bool newSource = Change(current.sourceFactor, state.sourceFactor);
    // Kept apart from the line above: joined by `||`, a changed source would skip this call and
    // leave the destination unrecorded.
    const bool newDestination = Change(current.destinationFactor, state.destinationFactor);
    if (newSource || newDestination) glBlendFunc(state.sourceFactor, state.destinationFactor);
    Switch(GL_DEPTH_TEST, current.depthTest, state.depthTest);
    SetDepthWrite(state.depthWrite);
    if (Change(current.depthFunction, state.depthFunction)) glDepthFunc(state.depthFunction);
}

void UseProgram(GLuint program) {
    if (Change(g_state.program, program)) glUseProgram(program);
}

void BindBuffer(GLenum target, GLuint buffer) {
    GLuint& bound = target == GL_ARRAY_BUFFER ? g_state.arrayBuffer : g_state.elementBuffer;
    if (Change(bound, buffer)) glBindBuffer(target, buffer);
}

void BindTexture(int unit, GLuint texture, GLenum target) {
    // Returning here leaves the active unit as it was, so a caller about to make texture calls
    // cannot count on `unit` being active.
    if (!Change(BoundTexture(unit, target), texture)) return;
    Activate(unit);
    glBindTexture(target, texture);
}

void SetAttributeSource(GLuint attribute, const AttributeSource& source) {
    Attribute& current = g_state.attributes[attribute];
    // Compares with the array buffer bound now, so `BindBuffer` must come before this function.
    if (current.buffer == g_state.arrayBuffer && current.source == source) return;
    current = {g_state.arrayBuffer, source};
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in place of a pointer.
    const auto* offset = reinterpret_cast<const void*>(static_cast<intptr_t>(source.offset));
    glVertexAttribPointer(attribute, source.components, source.type, source.normalised,
                          source.stride, offset);
}

void EnableAttributes(uint32_t mask) {
    // The exclusive or keeps the bits that differ: from 0011 to 0101 it gives 0110, so attribute 1
    // goes off, 2 goes on and 0 is not touched.
    const uint32_t changed = std::exchange(g_state.enabledAttributes, mask) ^ mask;
    for (GLuint attribute = 0; attribute < kAttributes; ++attribute) {
        const uint32_t bit = 1u << attribute;
        if (!(changed & bit)) continue;
        const bool enable = mask & bit;
        enable ? glEnableVertexAttribArray(attribute) : glDisableVertexAttribArray(attribute);
    }
}

void Clear(GLbitfield mask, float depth) {
    const bool depthWrite = g_state.render.depthWrite;
    // `glClear` leaves depth alone while depth writing is off, so it is switched on and then put
    // back.
    SetDepthWrite(true);
    glClearDepthf(depth);
    glClear(mask);
    SetDepthWrite(depthWrite);
}

ScopedTexture::ScopedTexture(GLuint texture, GLenum target)
    : m_target(target), m_previous(BoundTexture(0, target)) {
    BindTexture(0, texture, target);
    // Needed even after the bind, which skips activation when the texture was already bound.
    Activate(0);
}

ScopedTexture::~ScopedTexture() {
    // Puts back the earlier texture, so nested scopes must end in reverse order.
    BindTexture(0, m_previous, m_target);
}

void ResetContext() {
    // Matches the defaults of a new context; no GL call is made.
    g_state = {};
    ++g_context;
}

Object::Object(Kind kind) : m_kind(kind), m_context(g_context) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_name); break;
    }
}

Object::~Object() {
    // Covers empty and moved-from objects, and those of a lost context, whose number may now name
    // something else.
    if (Name() == 0) return;
    switch (m_kind) {
        case Kind::Buffer: DeleteBuffer(m_name); break;
        case Kind::Texture: DeleteTexture(m_name); break;
        case Kind::Program: DeleteProgram(m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
    }
}

Object::Object(Object&& other) noexcept
    : m_kind(other.m_kind), m_name(std::exchange(other.m_name, 0)), m_context(other.m_context) {}

Object& Object::operator=(Object&& other) noexcept {
    // The old name leaves with `taken` and is deleted at the end of the scope. Moving an object
    // onto itself swaps its own name back.
    Object taken(std::move(other));
    std::swap(m_kind, taken.m_kind);
    std::swap(m_name, taken.m_name);
    std::swap(m_context, taken.m_context);
    return *this;
}

GLuint Object::Name() const {
    return m_context == g_context ? m_name : 0;
}

}  // namespace engine::gl
