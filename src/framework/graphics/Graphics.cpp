/*
 * Records drawing state and hands it to GL at the next indexed draw. Each setter stores its value
 * in `m_bindings`, `m_transforms` or `m_uniforms` and raises a bit in `m_dirty`; the indexed
 * `DrawPrimitive` reads those bits, applies what they call for and clears them. The device also
 * owns the vertex and index buffers, so `Invalidate` and `Restore` can take them through the loss
 * of a context together with the shader programs. One global pointer names the current device.
 */
#include "framework/graphics/Graphics.h"

#include <algorithm>
#include <cstring>

#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/ShaderStates.h"
#include "framework/graphics/Texture.h"
#include "framework/graphics/TransformBytes.h"
#include "framework/graphics/VertexBufferGx.h"
#include "platform/engine/Engine.h"

namespace QLX {

int64_t g_DrawPrimitiveCount = 0;
int64_t g_DrawTriangleCount = 0;
int64_t g_TextureThroughput = 0;

namespace {

// Makes every unit that `BindTextures` walks through one that the engine's GL layer has as well.
static_assert(kTextureUnits <= engine::gl::kTextureUnits);

Graphics* g_device = nullptr;

// `PT_POINTLIST` has no case of its own: it, and any value outside the enum, comes out as points.
GLenum GlPrimitive(PRIMITIVETYPE type) {
    switch (type) {
        case PT_LINELIST: return GL_LINES;
        case PT_LINESTRIP: return GL_LINE_STRIP;
        case PT_TRIANGLELIST: return GL_TRIANGLES;
        case PT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
        case PT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
        default: return GL_POINTS;
    }
}

// Needs the index buffer bound, since GL then reads the pointer as a byte offset into it. With
// 16-bit indices, a `firstIndex` of 6 gives offset 12. The product is formed in `intptr_t`, so it
// does not overflow an `int` first.
void DrawElements(PRIMITIVETYPE type, int elementSize, int firstIndex, int indexCount) {
    const GLenum indexType = elementSize == sizeof(uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset in place of a pointer.
    const auto* offset = reinterpret_cast<const void*>(intptr_t{firstIndex} * elementSize);
    glDrawElements(GlPrimitive(type), indexCount, indexType, offset);
}

void CountPrimitives(int count) {
    ++g_DrawPrimitiveCount;
    g_DrawTriangleCount += count;
}

// Removing the owning pointer destroys the buffer as well, so the caller's pointer dangles
// afterwards.
template <typename T>
void Delete(Array<std::unique_ptr<T>>& buffers, const T* buffer) {
    buffers.RemoveIf([buffer](const std::unique_ptr<T>& owned) { return owned.get() == buffer; });
}

}  // namespace

Graphics::Graphics() {
    Set(this);
}

Graphics::~Graphics() {
    // Another device may have taken over through `Set` in the meantime; that one stays current.
    if (g_device == this) Set(nullptr);
}

// There must be a device; `Exists` tells whether there is.
Graphics& Graphics::Ref() {
    return *g_device;
}

bool Graphics::Exists() {
    return g_device != nullptr;
}

void Graphics::Set(Graphics* device) {
    g_device = device;
}

bool Graphics::Initialize() {
    return CreateShaders();
}

void Graphics::Invalidate() {
    for (const auto& buffer : m_vertexBuffers) buffer->Invalidate();
    for (const auto& buffer : m_indexBuffers) buffer->Invalidate();
    // Without shader states the indexed `DrawPrimitive` returns early, so nothing is drawn that
    // way until `CreateShaders` has run again.
    m_shaderStates.reset();
}

void Graphics::Restore() {
    Invalidate();
    for (const auto& buffer : m_vertexBuffers) buffer->Restore();
    for (const auto& buffer : m_indexBuffers) buffer->Restore();
    CreateShaders();
    // Clearing the bits along with the bindings loses nothing. No indexed draw gets through until
    // a shader and both buffers are set again, and setting the shader makes `ApplyShader` hand
    // over the kept uniforms and transforms too.
    m_bindings = {};
    m_dirty = 0;
}

void Graphics::SetShader(Shader shader) {
    m_bindings.shader = shader;
    m_dirty |= kDirtyShader;
}

// `unit` indexes the array unchecked and must lie from 0 to `kTextureUnits` - 1.
void Graphics::SetTexture(int unit, ITexture* texture) {
    m_bindings.textures[unit] = texture;
    m_dirty |= kDirtyTexture;
}

void Graphics::SetVertexBuffer(VertexBuffer* buffer) {
    m_bindings.vertexBuffer = buffer;
    m_dirty |= kDirtyVertexBuffer;
}

void Graphics::SetIndexBuffer(IndexBuffer* buffer) {
    m_bindings.indexBuffer = buffer;
    m_dirty |= kDirtyIndexBuffer;
}

void Graphics::SetTransform(TRANSFORMTYPE type, const Transform& transform) {
    m_transforms[static_cast<size_t>(type)] = transform;
    m_dirty |= kDirtyTransform;
}

void Graphics::SetDepthTest(DEPTHTEST depthTest) {
    m_bindings.depthTest = depthTest;
    m_dirty |= kDirtyDepth;
}

void Graphics::SetUniforms(const UniformData& uniforms) {
    m_uniforms = uniforms;
    m_dirty |= kDirtyUniforms;
}

void Graphics::Begin() {
    m_dirty = kDirtyAll;
}

// Leaves `m_dirty` alone: whatever was set since the last indexed draw stays pending for the next
// one.
void Graphics::DrawPrimitive(PRIMITIVETYPE type, int count, int start) {
    glDrawArrays(GlPrimitive(type), start, count);
    CountPrimitives(count);
}

void Graphics::DrawPrimitive(PRIMITIVETYPE type, int primitiveCount, int firstIndex,
                             int indexCount) {
    const auto& [shader, vertices, indices, textures, depthTest] = m_bindings;
    // Both early returns come before `m_dirty` is cleared, so a skipped draw keeps its changes for
    // the next one that succeeds.
    if (!vertices || !indices || !indices->IsReady() || !shader || !m_shaderStates) return;
    if (!m_shaderStates->GetProgram(*shader).IsLinked()) return;

    if (m_dirty & kDirtyVertexBuffer) vertices->Bind();
    // Always: making or uploading any other index buffer binds that one.
    indices->Bind();
    if (m_dirty & kDirtyTexture) BindTextures();
    // These four go together because the render state depends on both shader and depth mode, and
    // the matrices are handed to the program in use.
    if (m_dirty & (kDirtyDepth | kDirtyShader | kDirtyTransform | kDirtyUniforms)) {
        ApplyShader(*shader);
    }
    m_dirty = 0;

    DrawElements(type, indices->GetElementSize(), firstIndex, indexCount);
    engine::Engine::Get().CountDraw(indexCount);
    CountPrimitives(primitiveCount);
}

void Graphics::ClearDepth(float depth) {
    engine::gl::Clear(GL_DEPTH_BUFFER_BIT, depth);
}

void Graphics::Flush() {
    glFlush();
}

void Graphics::GetScreenPixels(int x, int y, int width, int height, void* out) {
    if (!out || width <= 0 || height <= 0) return;
    engine::Image bottomUp({width, height});
    // GL delivers the bottom row first and four bytes a pixel, hence the detour through an image
    // of its own.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.pixels.data());

    auto* rgb = static_cast<uint8_t*>(out);
    // Walks the rows from the top down and drops each alpha byte. For 2 x 2 pixels, row 1 fills
    // bytes 0 to 5 of `out` and row 0 bytes 6 to 11.
    for (int row = height - 1; row >= 0; --row) {
        const uint8_t* rgba = bottomUp.At(0, row);
        for (int column = 0; column < width; ++column) {
            std::memcpy(rgb, rgba, kScreenPixelSize);
            rgb += kScreenPixelSize;
            rgba += engine::Image::kBytesPerPixel;
        }
    }
}

VertexBuffer* Graphics::CreateVertexBuffer(int count, const VertexTraits& traits, BUFFERUSAGE usage,
                                           BUFFERPOOL /*pool*/) {
    // The array holds owning pointers, so the returned address stays good when the array grows,
    // until the buffer is deleted.
    VertexBuffer* buffer = m_vertexBuffers.Push(std::make_unique<VertexBufferGx>()).get();
    buffer->Create(count, traits, usage);
    return buffer;
}

IndexBuffer* Graphics::CreateIndexBuffer(int count, int elementSize, BUFFERUSAGE /*usage*/,
                                         BUFFERPOOL /*pool*/) {
    IndexBuffer* buffer = m_indexBuffers.Push(std::make_unique<IndexBuffer>()).get();
    buffer->Create(count, elementSize);
    return buffer;
}

void Graphics::DeleteVertexBuffer(const VertexBuffer* buffer) {
    // The binding is cleared first, or the next indexed draw would reach a destroyed buffer.
    if (m_bindings.vertexBuffer == buffer) m_bindings.vertexBuffer = nullptr;
    Delete(m_vertexBuffers, buffer);
}

void Graphics::DeleteIndexBuffer(const IndexBuffer* buffer) {
    if (m_bindings.indexBuffer == buffer) m_bindings.indexBuffer = nullptr;
    Delete(m_indexBuffers, buffer);
}

std::unique_ptr<ITexture> Graphics::CreateTexture(int width, int height) {
    auto texture = std::make_unique<Texture>();
    texture->Create(width, height);
    return texture;
}

// Null units are skipped when binding, so no dirty bit is needed here.
void Graphics::ForgetTexture(const ITexture* texture) {
    for (ITexture*& unit : m_bindings.textures) {
        if (unit == texture) unit = nullptr;
    }
    m_uniforms.ForgetTexture(texture);
}

bool Graphics::CreateShaders() {
    // The states are kept even when a program failed to link; the indexed draw then checks the one
    // program it needs.
    m_shaderStates = std::make_unique<ShaderStates>();
    return m_shaderStates->AreAllLinked();
}

// One changed unit rebinds all that have a texture. Only a `Texture` adds to the throughput, and
// it does so again at each bind. The constant is 64 bits wide, so the product is too.
void Graphics::BindTextures() {
    constexpr int64_t kBytesPerPixel = engine::GpuTexture::kBitsPerPixel / 8;
    for (int unit = 0; unit < kTextureUnits; ++unit) {
        ITexture* texture = m_bindings.textures[unit];
        if (!texture) continue;
        texture->Bind(unit);
        if (dynamic_cast<const Texture*>(texture)) {
            g_TextureThroughput += kBytesPerPixel * texture->GetWidth() * texture->GetHeight();
        }
    }
}

void Graphics::ApplyShader(Shader shader) {
    engine::Program& program = m_shaderStates->GetProgram(shader);
    // Uniform values belong to a program in GL, so a change of shader calls for them as much as a
    // change of values does.
    if (m_dirty & (kDirtyShader | kDirtyUniforms)) m_uniforms.Bind(program);

    // Named so that it lives until the function ends; an unnamed temporary would be gone before
    // `Apply` runs.
    const engine::ScopedProjection projection(ToMatrix(GetTransform(TRANSFORM_PROJECTION)));
    program.Apply(ToMatrix(GetTransform(TRANSFORM_WORLD) * GetTransform(TRANSFORM_VIEW)));
    engine::gl::Apply(ShaderStates::GetRenderState(shader, m_bindings.depthTest));
}

const Transform& Graphics::GetTransform(TRANSFORMTYPE type) const {
    return m_transforms[static_cast<size_t>(type)];
}

}  // namespace QLX
