#include "framework/io/IIOStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace QLX {

int IIOStream::CountAvailable(unsigned count) const {
    return static_cast<int>(std::clamp<int64_t>(GetSize() - GetOffset(), 0, count));
}

int64_t IIOStream::SeekTarget(int offset, StreamSeek origin) const {
    switch (origin) {
        case SEEK_BEGIN: return offset;
        case SEEK_CURRENT: return int64_t{GetOffset()} + offset;
        case SEEK_FROM_END: return int64_t{GetSize()} - offset;
    }
    return GetOffset();
}

int IIOStream::ToStdioOrigin(StreamSeek origin) {
    if (origin == SEEK_CURRENT) return SEEK_CUR;
    return origin == SEEK_FROM_END ? SEEK_END : SEEK_SET;
}

int IIOStream::ToOffset(int64_t position) {
    if (position < 0) return 0;
    return position <= INT_MAX ? static_cast<int>(position) : kOutOfReach;
}

bool ReadAll(IIOStream& stream, Array<unsigned char>& bytes) {
    bytes.RemoveAll();
    const int end = stream.GetSize();
    const int offset = stream.GetOffset();
    // Room for a size that an int cannot hold would take gigabytes, and could not hold it all.
    if (end == IIOStream::kOutOfReach || offset == IIOStream::kOutOfReach) return false;
    const int size = std::max(end - offset, 0);
    bytes.EnsureCapacity(size);
    bytes.Resize(size);
    bytes.Resize(std::max(stream.Read(bytes.GetData(), size), 0));
    return stream.IsOpen() && bytes.GetCount() == size;
}

}  // namespace QLX
