#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/GpuBuffer.h"
#include "platform/engine/GpuTexture.h"
#include "platform/engine/Image.h"
#include "platform/engine/Program.h"

namespace engine {

/// The pixels that the application draws into and reads back. They are kept apart from the
/// window's, so that they stay the same however the window is resized or covered.
class FrameBuffer {
public:
    /// Starts with `contents`, and becomes the target of all drawing. Colour has eight bits a
    /// channel, which meets any request.
    FrameBuffer(Image contents, const FrameFormat& format);

    bool IsComplete() const { return m_complete; }

    /// Opaque, as the frame appears on the screen.
    Image Read() const;
    /// Makes the frame the target of drawing again.
    void Bind() const;
    /// Fills the window with black and draws the frame over `area`. The window stays the target.
    void CopyToWindow(const Rect& area);

private:
    void AttachDepth(const FrameFormat& format);
    void PrepareCopying();

    Size m_size;
    gl::Object m_framebuffer{gl::Object::Kind::Framebuffer};
    gl::Object m_depth{gl::Object::Kind::Renderbuffer};
    GpuTexture m_color;
    bool m_complete = false;

    Program m_copyProgram;
    GpuBuffer m_copyCorners;
    VertexInputs m_copyInputs;
};

}  // namespace engine
