#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "framework/core/Array.h"
#include "framework/core/Transform.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/TextureHolder.h"
#include "framework/graphics/UniformData.h"

namespace QLX {

class IndexBuffer;
class VertexBuffer;

/// Collects a frame's triangles, and draws each run of them that shares all state with one call.
/// State stays set from one addition to the next, and from frame to frame.
class Renderer final : private TextureHolder {
public:
    /// What additions must share to be drawn together, beside the transforms.
    struct Material {
        VertexBuffer* vertexBuffer = nullptr;
        std::array<ITexture*, kTextureUnits> textures{};
        Shader shader = SHADER_DEFAULT;
        DEPTHTEST depthTest = DEPTHTEST_NONE;
        UniformData uniforms;

        bool operator==(const Material&) const = default;
    };

    /// One recorded draw of a triangle list.
    struct RenderData {
        Material material;
        std::array<Transform, kTransformTypes> transforms;
        IndexBuffer* indexBuffer = nullptr;
        int firstIndex = 0;
        int primitiveCount = 0;
    };

    /// Takes `indexCapacity` indices a frame, three to a triangle. Needs the `Graphics` device.
    explicit Renderer(int indexCapacity);
    ~Renderer() override;

    void SetVertexBuffer(VertexBuffer* buffer) { Set(m_material.vertexBuffer, buffer); }
    void SetTexture(int unit, ITexture* texture) { Set(m_material.textures[unit], texture); }
    void SetShader(Shader shader) { Set(m_material.shader, shader); }
    void SetDepthTest(DEPTHTEST depthTest) { Set(m_material.depthTest, depthTest); }
    void SetTransform(TRANSFORMTYPE type, const Transform& transform);
    /// See `UniformData::SetUniform`.
    bool SetUniform(const char* name, const UniformData::Value& value);
    /// How many of the last records a new one may be moved back over, to follow one of the same
    /// material. Above 1, things are no longer drawn in the order of their addition.
    void SetBatchDepth(int depth) { m_batchDepth = depth; }

    const Transform& GetTransform(TRANSFORMTYPE type) const;
    DEPTHTEST GetDepthTest() const { return m_material.depthTest; }
    const UniformData& GetUniforms() const { return m_material.uniforms; }

    // Vertices are numbered in the whole vertex buffer. An addition is dropped when there is no
    // buffer or no shader, or when its indices no longer fit.

    /// `indices` holds three vertex numbers a triangle, counted from `base`.
    void AddList(int base, const int* indices, int triangles);
    void AddList(int first, int triangles);
    void AddStrip(int first, int triangles);
    void AddFan(int first, int triangles);
    /// `width` x `height` vertices, row by row.
    void AddGrid(int first, int width, int height);
    /// A strip of two triangles for every four vertices.
    void AddQuads(int first, int quads);

    /// Uploads the vertices as they are now, draws the records and forgets them.
    void Render();

    int GetPrimitiveCount() const;
    std::span<const RenderData> GetRecords() const;
    /// The vertex number at `position` among the indices of a record not yet drawn.
    int GetIndex(const RenderData& record, int position) const;

private:
    /// An index buffer while it is being filled.
    struct IndexTarget {
        IndexBuffer* buffer = nullptr;
        /// Null between frames.
        std::byte* indices = nullptr;
        int written = 0;

        void Flush();
    };

    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        m_materialTouched = true;
    }

    void ForgetTexture(const ITexture* texture) override;
    template <typename TriangleAt>
    void AddTriangles(int count, TriangleAt triangleAt);
    IndexTarget* PrepareRenderData(int triangles);
    bool CanExtendCurrentRecord();
    void StartRecord(const IndexTarget& target);
    int FindPlaceForRecord() const;
    static void Draw(const RenderData& record);

    Material m_material;
    std::array<Transform, kTransformTypes> m_transforms;
    /// Only the first `m_recordCount` are in use; the others keep their storage for later.
    Array<RenderData> m_records;
    int m_recordCount = 0;
    RenderData* m_current = nullptr;
    IndexTarget m_shortIndices;
    IndexTarget m_longIndices;
    int m_batchDepth = 1;
    bool m_transformChanged = false;
    /// Whether the material may differ from the current record's.
    bool m_materialTouched = false;
};

}  // namespace QLX
