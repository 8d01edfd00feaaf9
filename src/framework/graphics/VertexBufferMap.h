#pragma once

#include <cassert>
#include <cstdint>
#include <span>

#include "framework/graphics/VertexBuffer.h"

namespace QLX {

/// Walks the vertices of a range in the buffer's copy in memory. `T` has the buffer's layout.
template <typename T>
using VertexIterator = std::span<T>;

/// A range of a vertex buffer. It is valid until the buffer moves on to the next frame or loses
/// its context. A range of a pooled buffer is freed with its last copy, which the buffer must
/// outlive.
class VertexBufferMap {
public:
    VertexBufferMap() = default;
    VertexBufferMap(const VertexBufferMap& other) : m_range(other.m_range) { AddReference(); }
    ~VertexBufferMap() { Release(); }

    VertexBufferMap& operator=(const VertexBufferMap& other) {
        if (this == &other) return *this;
        Release();
        m_range = other.m_range;
        AddReference();
        return *this;
    }

    /// Gives up the range it had for a new one, and stays invalid when `buffer` has no room.
    void Reserve(VertexBuffer& buffer, int count) {
        Release();
        if (count <= 0) return;
        const bool pooled = buffer.GetUsage() != USAGE_STREAM;
        const int first = pooled ? buffer.TakeFromPool(count) : buffer.TakeFromStream(count);
        if (first < 0) return;
        m_range = {&buffer, first, count, buffer.m_generation, pooled};
        AddReference();
    }

    void Release() {
        if (m_range.pooled) m_range.buffer->ReleaseMap(m_range.generation, m_range.first);
        m_range = {};
    }

    bool IsValid() const {
        return m_range.buffer && m_range.buffer->IsMapValid(m_range.generation);
    }
    int GetFirst() const { return m_range.first; }
    int GetCount() const { return m_range.count; }

    /// `count` vertices from `offset`, marked for upload. None when the map is invalid, and never
    /// more than the range holds.
    template <typename T>
    VertexIterator<T> Iterate(int offset, int count) const {
        if (!IsValid() || offset < 0) return {};
        count = std::min(count, m_range.count - offset);
        if (count <= 0) return {};
        VertexBuffer& buffer = *m_range.buffer;
        assert(static_cast<int>(sizeof(T)) == buffer.GetTraits().stride);
        const int first = m_range.first + offset;
        buffer.Desynchronize(first, count);
        return {reinterpret_cast<T*>(buffer.m_data.GetBytes()) + first, static_cast<size_t>(count)};
    }
    /// To the end of the range.
    template <typename T>
    VertexIterator<T> Iterate(int offset = 0) const {
        return Iterate<T>(offset, m_range.count);
    }

private:
    struct Range {
        VertexBuffer* buffer = nullptr;
        int first = 0;
        int count = 0;
        uint32_t generation = 0;
        bool pooled = false;
    };

    void AddReference() const {
        if (m_range.pooled) m_range.buffer->AddMapRef(m_range.generation, m_range.first);
    }

    Range m_range;
};

}  // namespace QLX
