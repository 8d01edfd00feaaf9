/*
 * Serves reads from the unpacked bytes of a pack entry, which the streams open on that entry share
 * and count in `openCount`, while each keeps its own offset.
 */
#include "framework/io/ReadPackStream.h"

#include <algorithm>

namespace QLX {

ReadPackStream::ReadPackStream(FilePackStream::PackedFile& entry)
    : m_entry(entry), m_name(entry.name) {
    ++m_entry.openCount;
}

ReadPackStream::~ReadPackStream() {
    if (--m_entry.openCount == 0) m_entry.data.Purge();
}

int ReadPackStream::Read(void* buffer, unsigned count) {
    const int length = CountAvailable(count);
    std::copy_n(m_entry.data.begin() + m_offset, length, static_cast<unsigned char*>(buffer));
    m_offset += length;
    return length;
}

int ReadPackStream::Seek(int offset, StreamSeek origin) {
    // Clamped before it is narrowed to int.
    m_offset = static_cast<int>(std::clamp<int64_t>(SeekTarget(offset, origin), 0, GetSize()));
    return m_offset;
}

}  // namespace QLX
