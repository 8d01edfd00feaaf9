#pragma once

#include <span>

#include "framework/graphics/Vertex.h"
#include "framework/graphics/VertexBufferMap.h"

namespace QLX {

/// A drawable's share of a vertex buffer, reserved anew whenever it has gone stale:
///
///     const std::span<Vertex> vertices = m_range.Rewrite(count);
///     if (vertices.empty()) return;
///     ... fill `vertices` ...
///     renderer.SetVertexBuffer(m_range.GetBuffer());
///     renderer.AddQuads(m_range.GetFirst(), count / kQuadCorners);
///
/// A copy uses the same buffer but reserves a range of its own.
class VertexRange {
public:
    VertexRange() = default;
    VertexRange(const VertexRange& other) : m_buffer(other.m_buffer) {}
    VertexRange& operator=(const VertexRange& other) {
        if (this == &other) return *this;
        Release();
        m_buffer = other.m_buffer;
        return *this;
    }

    /// A buffer whose layout is not that of `Vertex` is refused, and the old one stays.
    void SetBuffer(VertexBuffer* buffer) {
        if (buffer == m_buffer) return;
        Release();
        if (!buffer || buffer->GetTraits() == Vertex::kTraits) m_buffer = buffer;
    }
    VertexBuffer* GetBuffer() const { return m_buffer; }

    /// `count` vertices to fill, or none when there is no buffer or no room in it.
    std::span<Vertex> Rewrite(int count) {
        if (m_buffer && !Holds(count)) m_map.Reserve(*m_buffer, count);
        m_dirty = false;
        return m_map.Iterate<Vertex>(0, count);
    }

    /// For a drawable that keeps track of its changes with `MarkDirty`: calls
    /// `write(std::span<Vertex>)` only when the vertices are out of date. Returns whether there
    /// are vertices to draw.
    template <typename Write>
    bool Update(int count, Write write) {
        if (!m_dirty && Holds(count)) return true;
        const std::span<Vertex> vertices = Rewrite(count);
        if (vertices.empty()) return false;
        write(vertices);
        return true;
    }

    void MarkDirty() { m_dirty = true; }
    /// The next write goes to a new range, so what was drawn from this one stays as it is.
    void Release() { m_map.Release(); }

    bool IsValid() const { return m_map.IsValid(); }
    /// The number of the range's first vertex in the buffer.
    int GetFirst() const { return m_map.GetFirst(); }

private:
    bool Holds(int count) const { return m_map.IsValid() && m_map.GetCount() >= count; }

    VertexBuffer* m_buffer = nullptr;
    VertexBufferMap m_map;
    bool m_dirty = true;
};

}  // namespace QLX
