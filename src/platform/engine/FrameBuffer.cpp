/*
 * Draws go into a texture-backed framebuffer, which can be read back as an image or copied to the
 * window. The constructor uploads the starting picture, attaches depth and stencil as asked, and
 * leaves the framebuffer bound. Copying leaves the window bound instead, so `Bind` must come
 * before further drawing into the frame or `Read`. Images run from the top down but GL rows from
 * the bottom up, hence a flip on the way in and on the way out.
 */
#include "platform/engine/FrameBuffer.h"

#include <GLES2/gl2ext.h>

#include <cstring>

namespace engine {
namespace {

// Maps clip space to texture space: -1 becomes 0 and 1 becomes 1, so the corners span the whole
// frame.
constexpr ShaderSource kCopyVertex = {"frame copy", R"(
attribute vec2 a_position;
varying vec2 v_texCoord;
void main() {
    v_texCoord = a_position * 0.5 + 0.5;
    gl_Position = vec4(a_position, 0.0, 1.0);
})"};

constexpr ShaderSource kCopyFragment = {"frame copy", R"(
precision highp float;
uniform highp sampler2D u_texture0;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = vec4(texture2D(u_texture0, v_texCoord).rgb, 1.0);
})"};

// Corner pairs in strip order: bottom left, bottom right, top left, top right.
constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
constexpr int kCornerCount = 4;
/// What ES 2.0 offers without extensions.
constexpr int kBasicDepthBits = 16;

bool HasExtension(const char* name) {
    // Null without a current context, which counts as not having the extension.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, name);
}

}  // namespace

FrameBuffer::FrameBuffer(Image contents, const FrameFormat& format) : m_size(contents.size) {
    contents.FlipVertically();
    // A size that GL refuses leaves `m_complete` false.
    if (!m_color.Load(contents)) return;
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.Name(), 0);
    AttachDepth(format);
    m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glClearColor(0, 0, 0, 1);
    // Colour is left out, since it already holds the starting contents.
    gl::Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image FrameBuffer::Read() const {
    Image image(m_size);
    // Reads whichever framebuffer is bound. Rows of four-byte pixels meet GL's default pack
    // alignment, so they arrive without padding.
    glReadPixels(0, 0, m_size.width, m_size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    constexpr size_t kAlpha = 3;
    for (size_t i = kAlpha; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        image.pixels[i] = UINT8_MAX;
    }
    return image;
}

void FrameBuffer::CopyToWindow(const Rect& area) {
    if (!m_copyProgram.IsLinked()) PrepareCopying();
    // Unscaled, the nearest pixel is the same one, and cheaper to find for a software renderer.
    const bool unscaled = Size{area.width, area.height} == m_size;
    m_color.SetSampling(unscaled ? GL_NEAREST : GL_LINEAR, GL_CLAMP_TO_EDGE);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport does not limit a clear, so the borders around `area` are cleared too.
    gl::Clear(GL_COLOR_BUFFER_BIT);
    glViewport(area.x, area.y, area.width, area.height);
    // The default state has no blending, culling or depth test, so nothing the application left
    // set can hide the frame.
    gl::Apply({});
    m_copyProgram.Apply(kIdentity);
    m_copyInputs.Bind(m_copyCorners);
    const gl::ScopedTexture frame(m_color.Name());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, kCornerCount);
}

void FrameBuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Name());
}

void FrameBuffer::AttachDepth(const FrameFormat& format) {
    if (format.depth == 0 && format.stencil == 0) return;
    // A depth of 16 without stencil takes the basic format; a depth of 24, or any stencil, takes
    // the packed one where the extension exists. Otherwise depth falls back to 16 bits and no
    // stencil is attached.
    const bool packed = (format.depth > kBasicDepthBits || format.stencil > 0) &&
                        HasExtension("GL_OES_packed_depth_stencil");
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, packed ? GL_DEPTH24_STENCIL8_OES : GL_DEPTH_COMPONENT16,
                          m_size.width, m_size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth.Name());
    if (!packed) return;
    // The packed buffer holds both, so the same name is attached a second time.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              m_depth.Name());
}

void FrameBuffer::PrepareCopying() {
    m_copyProgram = Program(kCopyVertex, kCopyFragment);
    m_copyCorners = GpuBuffer(GL_ARRAY_BUFFER, sizeof kCorners, GL_STATIC_DRAW, kCorners);
    m_copyInputs.Set(Attribute::Position, {.components = 2});
}

}  // namespace engine
