#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/graphics/Display.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/TextureHolder.h"
#include "framework/graphics/UniformData.h"

namespace QLX {

class IndexBuffer;
class ShaderStates;
class VertexBuffer;
struct VertexTraits;

/// Running totals since start-up.
extern int64_t g_DrawPrimitiveCount;
extern int64_t g_DrawTriangleCount;
/// The bytes of all textures bound.
extern int64_t g_TextureThroughput;

/// The drawing device. Setters only record; the next indexed draw hands GL what has been set.
/// Drawables go through a `Renderer` instead. GL thread only.
class Graphics final : private TextureHolder {
public:
    /// The bytes R, G, B.
    static constexpr int kScreenPixelSize = 3;

    /// Becomes the device that `Ref` returns.
    Graphics();
    ~Graphics() override;

    static Graphics& Ref();
    static bool Exists();
    static void Set(Graphics* device);

    /// Builds the shader programs. False when one of them is missing or broken, which the engine
    /// has then logged; whatever uses that one draws nothing.
    bool Initialize();
    /// Gives up all GL objects. Buffers keep their contents.
    void Invalidate();
    /// Rebuilds buffers and programs after a lost context, and forgets the shader, the buffers,
    /// the textures and the depth mode that were set. Reloading textures is up to the caller.
    void Restore();

    void SetShader(Shader shader);
    /// Null leaves the unit with whatever GL has bound there.
    void SetTexture(int unit, ITexture* texture);
    void SetVertexBuffer(VertexBuffer* buffer);
    void SetIndexBuffer(IndexBuffer* buffer);
    void SetTransform(TRANSFORMTYPE type, const Transform& transform);
    void SetDepthTest(DEPTHTEST depthTest);
    void SetUniforms(const UniformData& uniforms);
    /// Makes the next draw apply all state, changed or not.
    void Begin();

    /// Draws `count` vertices with the state that the last indexed draw applied.
    void DrawPrimitive(PRIMITIVETYPE type, int count, int start);
    /// Does nothing without a shader and both buffers.
    void DrawPrimitive(PRIMITIVETYPE type, int primitiveCount, int firstIndex, int indexCount);
    void ClearDepth(float depth);
    /// Has the device begin on what was drawn so far, without waiting for it.
    void Flush();
    /// Writes the rectangle whose lower left corner is (x, y), counted from the screen's lower
    /// left, to `out`: the top row first, `kScreenPixelSize` bytes a pixel, without padding.
    void GetScreenPixels(int x, int y, int width, int height, void* out);

    /// The device owns the buffers, and restores them with itself.
    VertexBuffer* CreateVertexBuffer(int count, const VertexTraits& traits, BUFFERUSAGE usage,
                                     BUFFERPOOL pool = POOL_DEFAULT);
    /// GL is told that indices are static, whatever their usage.
    IndexBuffer* CreateIndexBuffer(int count, int elementSize, BUFFERUSAGE usage = USAGE_STREAM,
                                   BUFFERPOOL pool = POOL_DEFAULT);
    void DeleteVertexBuffer(const VertexBuffer* buffer);
    void DeleteIndexBuffer(const IndexBuffer* buffer);
    /// A texture without an image, of size 0 x 0.
    std::unique_ptr<ITexture> CreateTexture(int width, int height);

private:
    enum DirtyBit : unsigned {
        kDirtyTransform = 1,
        kDirtyShader = 2,
        kDirtyVertexBuffer = 4,
        kDirtyIndexBuffer = 8,
        kDirtyTexture = 16,
        kDirtyDepth = 32,
        kDirtyUniforms = 64,
        kDirtyAll = 127,
    };

    /// What a lost context makes void.
    struct Bindings {
        std::optional<Shader> shader;
        VertexBuffer* vertexBuffer = nullptr;
        IndexBuffer* indexBuffer = nullptr;
        std::array<ITexture*, kTextureUnits> textures{};
        DEPTHTEST depthTest = DEPTHTEST_NONE;
    };

    void ForgetTexture(const ITexture* texture) override;
    bool CreateShaders();
    void BindTextures();
    void ApplyShader(Shader shader);
    const Transform& GetTransform(TRANSFORMTYPE type) const;

    Array<std::unique_ptr<VertexBuffer>> m_vertexBuffers;
    Array<std::unique_ptr<IndexBuffer>> m_indexBuffers;
    std::unique_ptr<ShaderStates> m_shaderStates;
    std::array<Transform, kTransformTypes> m_transforms;
    UniformData m_uniforms;
    Bindings m_bindings;
    unsigned m_dirty = 0;
};

}  // namespace QLX
