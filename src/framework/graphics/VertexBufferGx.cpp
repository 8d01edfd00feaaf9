/*
 * Keeps a GL array buffer in step with the vertices held in memory. `Create` allocates those
 * vertices, turns their traits into attribute inputs and ends in `Restore`, which builds the GL
 * buffer from them. Later writes reach GL through `Synchronize`, since `Bind` uploads nothing.
 */
#include "framework/graphics/VertexBufferGx.h"

namespace QLX {
namespace {

GLenum UsageHint(BUFFERUSAGE usage) {
    if (usage == USAGE_STATIC) return GL_STATIC_DRAW;
    return usage == USAGE_DYNAMIC ? GL_DYNAMIC_DRAW : GL_STREAM_DRAW;
}

engine::Attribute AttributeOf(VertexElement element) {
    switch (element) {
        case VT_NORMAL: return engine::Attribute::Normal;
        case VT_UV: return engine::Attribute::TexCoord;
        case VT_COLOR_U32:
        case VT_COLOR_F3:
        // The three colour formats feed the same attribute; `InputsOf` tells them apart by type
        // and component count.
        case VT_COLOR_F4: return engine::Attribute::Color;
        default: return engine::Attribute::Position;
    }
}

engine::VertexInputs InputsOf(const VertexTraits& traits) {
    engine::VertexInputs inputs;
    int offset = 0;
    for (int i = 0; i < traits.count; ++i) {
        const VertexElement element = traits.kind[i];
        const int size = SizeOf(element);
        // An element without a size takes no room, so it gets no input and the offset stays.
        if (size == 0) continue;
        const bool bytes = element == VT_COLOR_U32;
        // Each byte of a packed colour is a component, normalised so that 255 reads as 1.0. Other
        // elements are floats: 12 bytes make 3 components, and the next element starts 12 bytes
        // further on.
        inputs.Set(AttributeOf(element),
                   {.components = bytes ? size : size / static_cast<int>(sizeof(float)),
                    .type = static_cast<GLenum>(bytes ? GL_UNSIGNED_BYTE : GL_FLOAT),
                    .normalised = bytes,
                    .stride = traits.stride,
                    .offset = offset});
        offset += size;
    }
    return inputs;
}

}  // namespace

void VertexBufferGx::Create(int count, const VertexTraits& traits, BUFFERUSAGE usage) {
    Allocate(count, traits, usage);
    m_inputs = InputsOf(traits);
    // Must follow `Allocate`, whose bytes, size and usage it hands to GL. It also ends ranges
    // reserved before the buffer was allocated anew.
    Restore();
}

void VertexBufferGx::Invalidate() {
    Unlock();
    m_buffer = {};
    // Maps made before this go stale, so their owners reserve again and write their vertices anew.
    NextFrame();
}

void VertexBufferGx::Restore() {
    Invalidate();
    m_buffer = engine::GpuBuffer(GL_ARRAY_BUFFER, GetData().GetSize(), UsageHint(GetUsage()),
                                 GetData().GetBytes());
}

void VertexBufferGx::Bind() {
    m_inputs.Bind(m_buffer);
}

void VertexBufferGx::Synchronize() {
    Unlock();
    GetData().UploadChanges(m_buffer);
}

}  // namespace QLX
