#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/graphics/BufferData.h"
#include "framework/graphics/RenderState.h"
#include "framework/graphics/Vertex.h"

namespace QLX {

class VertexBufferMap;

/// Vertex storage that many drawables share. Each reserves a range with `CreateMap` (most through
/// a `VertexRange`) and writes into the copy in memory, which is uploaded when a renderer draws.
class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    /// All vertices start as zeros.
    virtual void Create(int count, const VertexTraits& traits, BUFFERUSAGE usage) = 0;
    /// Gives up the GL objects and every range; the vertices stay.
    virtual void Invalidate() = 0;
    /// Makes the GL objects anew from the vertices.
    virtual void Restore() = 0;
    virtual void Bind() = 0;
    /// Unlocks, and uploads what has changed.
    virtual void Synchronize() = 0;

    /// The vertices, or null when they are locked already.
    std::byte* Lock() { return m_data.Lock(); }
    /// The same without taking the lock.
    std::byte* Peek() { return m_data.IsLocked() ? nullptr : m_data.GetBytes(); }
    void Unlock() { m_data.Unlock(); }
    /// Marks vertices for the next upload.
    void Desynchronize(int first, int count) {
        m_data.MarkDirty(first * m_traits.stride, count * m_traits.stride);
    }
    bool IsSynchronized() const { return !m_data.IsDirty(); }

    /// An invalid map when there is no room. A stream buffer never hands out its last vertex.
    VertexBufferMap CreateMap(int count);
    /// Ends every range at once. Call it only after the frame's renderers have drawn.
    void NextFrame();
    bool IsMapValid(uint32_t generation) const { return generation == m_generation; }

    const VertexTraits& GetTraits() const { return m_traits; }
    BUFFERUSAGE GetUsage() const { return m_usage; }
    int GetCount() const { return m_count; }

protected:
    VertexBuffer() = default;

    void Allocate(int count, const VertexTraits& traits, BUFFERUSAGE usage);
    BufferData& GetData() { return m_data; }

private:
    friend class VertexBufferMap;

    /// A block of a pooled (not stream) buffer; free while it has no references.
    struct Map {
        int first = 0;
        int count = 0;
        int references = 0;
    };

    /// These two give the first vertex, or -1.
    int TakeFromStream(int count);
    int TakeFromPool(int count);
    int FindBlock(uint32_t generation, int first) const;
    void AddMapRef(uint32_t generation, int first);
    void ReleaseMap(uint32_t generation, int first);
    void MergeWithNextIfFree(int block);

    VertexTraits m_traits;
    BUFFERUSAGE m_usage = USAGE_DYNAMIC;
    BufferData m_data;
    int m_count = 0;
    int m_streamMark = 0;
    uint32_t m_generation = 0;
    Array<Map> m_blocks;
};

}  // namespace QLX
