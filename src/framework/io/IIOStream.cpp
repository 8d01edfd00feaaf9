#include "framework/io/IIOStream.h"

#include <algorithm>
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

bool ReadAll(IIOStream& stream, Array<unsigned char>& bytes) {
    const int size = std::max(stream.GetSize() - stream.GetOffset(), 0);
    bytes.EnsureCapacity(size);
    bytes.Resize(size);
    bytes.Resize(stream.Read(bytes.GetData(), size));
    return stream.IsOpen() && bytes.GetCount() == size;
}

}  // namespace QLX
