#pragma once

#include "framework/graphics/VertexBuffer.h"
#include "platform/engine/GpuBuffer.h"

namespace QLX {

/// A vertex buffer over the engine's buffer object.
class VertexBufferGx final : public VertexBuffer {
public:
    void Create(int count, const VertexTraits& traits, BUFFERUSAGE usage) override;
    void Invalidate() override;
    void Restore() override;
    void Bind() override;
    void Synchronize() override;

private:
    engine::GpuBuffer m_buffer;
    engine::VertexInputs m_inputs;
};

}  // namespace QLX
