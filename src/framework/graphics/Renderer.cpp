/*
 * Turns shapes into triangle lists, grouped into records that each become one draw call. The
 * setters change a pending material and pending transforms; an addition then goes through
 * `AddTriangles` and `PrepareRenderData`, which picks the 16-bit or 32-bit index buffer and either
 * extends the current record or starts another. Indices are written straight into the locked
 * buffer. `Render` uploads them, draws the records in order through `Graphics` and starts over
 * with none, while material and transforms stay set.
 */
#include "framework/graphics/Renderer.h"

#include <algorithm>
#include <cstdint>

#include "framework/graphics/Graphics.h"
#include "framework/graphics/IndexBuffer.h"
#include "framework/graphics/TransformBytes.h"
#include "framework/graphics/VertexBuffer.h"

namespace QLX {
namespace {

// Only a first size: `StartRecord` adds more when these are used up.
constexpr int kUsualRecords = 32;
constexpr int kTriangleCorners = 3;
// That many vertices are numbered 0 to 65535, which is just what 16 bits hold.
constexpr int kMostVerticesForShortIndices = 65536;

using Triangle = std::array<int, kTriangleCorners>;

/// Every other triangle of a strip is turned round, so that all face the same way.
Triangle StripTriangle(int first, int k) {
    const int v = first + k;
    // From `first` 10, triangle 0 is 10, 11, 12 and triangle 1 is 13, 12, 11.
    return k % 2 == 0 ? Triangle{v, v + 1, v + 2} : Triangle{v + 2, v + 1, v};
}

template <typename Index, typename TriangleAt>
void WriteTriangles(Index* out, int count, TriangleAt triangleAt) {
    for (int k = 0; k < count; ++k) {
        for (const int vertex : triangleAt(k)) *out++ = static_cast<Index>(vertex);
    }
}

void Forget(Renderer::Material& material, const ITexture* texture) {
    for (ITexture*& unit : material.textures) {
        if (unit == texture) unit = nullptr;
    }
    material.uniforms.ForgetTexture(texture);
}

}  // namespace

// Each of the two buffers has room for the full capacity, and they fill up independently.
Renderer::Renderer(int indexCapacity)
    : m_shortIndices{Graphics::Ref().CreateIndexBuffer(indexCapacity, sizeof(uint16_t))},
      m_longIndices{Graphics::Ref().CreateIndexBuffer(indexCapacity, sizeof(uint32_t))} {
    m_records.Resize(kUsualRecords);
}

Renderer::~Renderer() {
    // A device that went first has already destroyed the buffers it owned.
    if (!Graphics::Exists()) return;
    Graphics::Ref().DeleteIndexBuffer(m_shortIndices.buffer);
    Graphics::Ref().DeleteIndexBuffer(m_longIndices.buffer);
}

void Renderer::SetTransform(TRANSFORMTYPE type, const Transform& transform) {
    const auto slot = static_cast<size_t>(type);
    m_transforms[slot] = transform;
    // The flag is only raised here, so a transform that is changed and then set back still starts
    // a new record.
    if (!m_current || !SameBytes(m_current->transforms[slot], transform)) m_transformChanged = true;
}

bool Renderer::SetUniform(const char* name, const UniformData::Value& value) {
    // Raised without comparing; `CanExtendCurrentRecord` finds out whether anything really
    // differs.
    m_materialTouched = true;
    return m_material.uniforms.SetUniform(name, value);
}

const Transform& Renderer::GetTransform(TRANSFORMTYPE type) const {
    return m_transforms[static_cast<size_t>(type)];
}

// `triangleAt` maps a triangle's number, from 0 to `count` - 1, to its three vertex numbers. They
// are written behind those already in the buffer, and `written` and the record's count advance
// together, so that the record's range ends where the next addition begins.
template <typename TriangleAt>
void Renderer::AddTriangles(int count, TriangleAt triangleAt) {
    IndexTarget* target = PrepareRenderData(count);
    if (!target) return;
    std::byte* indices = target->indices;
    if (target == &m_shortIndices) {
        WriteTriangles(reinterpret_cast<uint16_t*>(indices) + target->written, count, triangleAt);
    } else {
        WriteTriangles(reinterpret_cast<uint32_t*>(indices) + target->written, count, triangleAt);
    }
    target->written += kTriangleCorners * count;
    m_current->primitiveCount += count;
}

void Renderer::AddList(int base, const int* indices, int triangles) {
    if (!indices) return;
    AddTriangles(triangles, [=](int k) {
        const int* corners = indices + kTriangleCorners * k;
        return Triangle{base + corners[0], base + corners[1], base + corners[2]};
    });
}

void Renderer::AddList(int first, int triangles) {
    AddTriangles(triangles, [=](int k) {
        const int v = first + kTriangleCorners * k;
        return Triangle{v, v + 1, v + 2};
    });
}

void Renderer::AddStrip(int first, int triangles) {
    AddTriangles(triangles, [=](int k) { return StripTriangle(first, k); });
}

void Renderer::AddFan(int first, int triangles) {
    // All triangles share `first`: from 10 they are 10, 11, 12, then 10, 12, 13.
    AddTriangles(triangles, [=](int k) { return Triangle{first, first + k + 1, first + k + 2}; });
}

void Renderer::AddGrid(int first, int width, int height) {
    if (width < 2 || height < 2) return;
    const int columns = width - 1;
    // Two triangles a cell, with `v` as the cell's first corner. In a grid 4 wide and 3 high from
    // vertex 0 there are 12; number 7 lies in cell 3, the first of the second row, so `v` is 4 and
    // the corners are 5, 9, 8.
    AddTriangles(2 * columns * (height - 1), [=](int k) {
        const int cell = k / 2;
        const int v = first + cell / columns * width + cell % columns;
        return k % 2 == 0 ? Triangle{v, v + 1, v + width}
                          : Triangle{v + 1, v + width + 1, v + width};
    });
}

void Renderer::AddQuads(int first, int quads) {
    // Each quad restarts the strip, so `k` % 2 is the place within it. From vertex 0, triangle 3
    // belongs to the quad at 4 and has corners 7, 6, 5.
    AddTriangles(2 * quads,
                 [=](int k) { return StripTriangle(first + k / 2 * kQuadCorners, k % 2); });
}

void Renderer::Render() {
    // Both uploads come before the first draw, as records may use either buffer.
    m_shortIndices.Flush();
    m_longIndices.Flush();
    for (const RenderData& record : GetRecords()) Draw(record);
    m_recordCount = 0;
    // The old record is out of use, so the next addition must start one.
    m_current = nullptr;
}

int Renderer::GetPrimitiveCount() const {
    int count = 0;
    for (const RenderData& record : GetRecords()) count += record.primitiveCount;
    return count;
}

std::span<const Renderer::RenderData> Renderer::GetRecords() const {
    return {m_records.GetData(), static_cast<size_t>(m_recordCount)};
}

int Renderer::GetIndex(const RenderData& record, int position) const {
    const int place = record.firstIndex + position;
    if (record.indexBuffer == m_shortIndices.buffer) {
        return reinterpret_cast<const uint16_t*>(m_shortIndices.indices)[place];
    }
    return static_cast<int>(reinterpret_cast<const uint32_t*>(m_longIndices.indices)[place]);
}

void Renderer::IndexTarget::Flush() {
    // Nothing was added to this buffer since the last flush.
    if (!indices) return;
    // Marks only the part that was filled, not the whole capacity.
    buffer->Desynchronize(0, written);
    buffer->Unlock();
    buffer->Synchronize();
    indices = nullptr;
    written = 0;
}

void Renderer::ForgetTexture(const ITexture* texture) {
    Forget(m_material, texture);
    // Goes over the spare records as well, which still hold old materials. The pending material
    // and the current record lose the texture alike, so `m_materialTouched` stays right.
    for (RenderData& record : m_records) Forget(record.material, texture);
}

/// Returns where the indices of that many triangles go, with `m_current` ready to count them.
Renderer::IndexTarget* Renderer::PrepareRenderData(int triangles) {
    const VertexBuffer* vertices = m_material.vertexBuffer;
    if (triangles <= 0 || !vertices || m_material.shader == SHADER_DEFAULT) return nullptr;

    IndexTarget& target =
        vertices->GetCount() > kMostVerticesForShortIndices ? m_longIndices : m_shortIndices;
    // Dividing the room, rather than multiplying `triangles`, avoids overflow. With 10 indices
    // left, 3 triangles fit; an addition of 4 is dropped whole.
    if (triangles > (target.buffer->GetCount() - target.written) / kTriangleCorners) return nullptr;
    // Locked at the first addition and kept so until `Flush`.
    if (!target.indices) target.indices = target.buffer->Lock();

    if (!CanExtendCurrentRecord()) StartRecord(target);
    return &target;
}

bool Renderer::CanExtendCurrentRecord() {
    if (!m_current || m_transformChanged) return false;
    // The full comparison is made only after a change, and lowers the flag again if the material
    // is back to what the record has.
    if (m_materialTouched) m_materialTouched = m_material != m_current->material;
    return !m_materialTouched;
}

void Renderer::StartRecord(const IndexTarget& target) {
    const int place = FindPlaceForRecord();
    // Growing may move the records, so pointers into the array are taken only afterwards.
    if (m_recordCount == m_records.GetCount()) m_records.Push();
    RenderData* spare = &m_records[m_recordCount++];
    m_current = &m_records[place];
    // Moves the spare record to `place` and shifts those behind it up by one. With 5 records and
    // `place` 3, slot 5 goes to 3, and 3 and 4 become 4 and 5. When `place` is the end, nothing
    // moves.
    std::rotate(m_current, spare, spare + 1);

    m_current->material = m_material;
    m_current->transforms = m_transforms;
    m_current->indexBuffer = target.buffer;
    m_current->firstIndex = target.written;
    m_current->primitiveCount = 0;
    m_transformChanged = false;
    // A NaN among the uniforms differs even from its copy, and keeps each addition apart.
    m_materialTouched = m_material.uniforms != m_current->material.uniforms;
}

// Looks for a record of the same material to follow, not to join, so transforms need not match.
// With 5 records and a depth of 3 it tests 2 and 3; following record 4 is the same as going to the
// end. A depth of 1 tests none.
int Renderer::FindPlaceForRecord() const {
    for (int i = std::max(0, m_recordCount - m_batchDepth); i < m_recordCount - 1; ++i) {
        if (m_records[i].material == m_material) return i + 1;
    }
    return m_recordCount;
}

// Sets all state anew for each record, so none depends on the one before it. The vertex buffer
// must still exist by then: a record holds a bare pointer to it.
void Renderer::Draw(const RenderData& record) {
    const Material& material = record.material;
    material.vertexBuffer->Synchronize();

    Graphics& device = Graphics::Ref();
    device.SetVertexBuffer(material.vertexBuffer);
    device.SetIndexBuffer(record.indexBuffer);
    device.SetDepthTest(material.depthTest);
    device.SetShader(material.shader);
    device.SetUniforms(material.uniforms);
    for (int unit = 0; unit < kTextureUnits; ++unit) {
        device.SetTexture(unit, material.textures[unit]);
    }
    for (int slot = 0; slot < kTransformTypes; ++slot) {
        device.SetTransform(static_cast<TRANSFORMTYPE>(slot), record.transforms[slot]);
    }
    device.DrawPrimitive(PT_TRIANGLELIST, record.primitiveCount, record.firstIndex,
                         kTriangleCorners * record.primitiveCount);
}

}  // namespace QLX
