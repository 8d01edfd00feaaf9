/*
 * Hands out ranges of one vertex buffer in two ways. A stream buffer only moves a mark forward,
 * while the others keep a list of blocks, ordered by position, with reference counts.
 * `VertexBufferMap` drives both: it takes a range, adds a reference to a pooled one, and releases
 * it later. The generation ties each map to the frame it was made in, so `NextFrame` can drop all
 * ranges without finding their maps.
 */
#include "framework/graphics/VertexBuffer.h"

#include <utility>

#include "framework/graphics/VertexBufferMap.h"

namespace QLX {

VertexBufferMap VertexBuffer::CreateMap(int count) {
    VertexBufferMap map;
    map.Reserve(*this, count);
    return map;
}

void VertexBuffer::NextFrame() {
    ++m_generation;
    m_blocks.RemoveAll();
    m_streamMark = 0;
}

void VertexBuffer::Allocate(int count, const VertexTraits& traits, BUFFERUSAGE usage) {
    m_traits = traits;
    m_usage = usage;
    m_count = std::max(count, 0);
    m_data.Reset(m_count * traits.stride);
}

int VertexBuffer::TakeFromStream(int count) {
    if (count >= m_count - m_streamMark) return -1;
    // The old mark is the range's first vertex. With 100 vertices and the mark at 0, a request for
    // 99 gives 0 and moves the mark to 99.
    return std::exchange(m_streamMark, m_streamMark + count);
}

// First fit. The block returned still counts as free, so the caller must add a reference before
// the next call. `count` must be above zero, or the split would make two blocks with the same
// first vertex.
int VertexBuffer::TakeFromPool(int count) {
    if (m_blocks.IsEmpty()) m_blocks.Push({.first = 0, .count = m_count});
    for (int i = 0; i < m_blocks.GetCount(); ++i) {
        const Map block = m_blocks[i];
        if (block.references > 0 || block.count < count) continue;
        if (block.count > count) {
            // Taking 30 from a free block of 100 at 0 leaves {0, 30} and a free {30, 70} after it.
            m_blocks[i].count = count;
            m_blocks.Insert(i + 1, {.first = block.first + count, .count = block.count - count});
        }
        return block.first;
    }
    return -1;
}

int VertexBuffer::FindBlock(uint32_t generation, int first) const {
    // First vertices recur from frame to frame, so without this test a stale map could change the
    // references of a newer block.
    if (!IsMapValid(generation)) return -1;
    for (int i = 0; i < m_blocks.GetCount(); ++i) {
        if (m_blocks[i].first == first) return i;
    }
    return -1;
}

void VertexBuffer::AddMapRef(uint32_t generation, int first) {
    if (const int block = FindBlock(generation, first); block >= 0) ++m_blocks[block].references;
}

void VertexBuffer::ReleaseMap(uint32_t generation, int first) {
    const int block = FindBlock(generation, first);
    if (block < 0 || --m_blocks[block].references > 0) return;
    // The next block goes first, as that leaves `block` at its index. The previous one can then
    // absorb the whole, so no two free neighbours remain.
    MergeWithNextIfFree(block);
    if (block > 0) MergeWithNextIfFree(block - 1);
}

void VertexBuffer::MergeWithNextIfFree(int block) {
    const int next = block + 1;
    if (!m_blocks.IsValidIndex(next)) return;
    if (m_blocks[block].references > 0 || m_blocks[next].references > 0) return;
    m_blocks[block].count += m_blocks[next].count;
    m_blocks.Remove(next);
}

}  // namespace QLX
