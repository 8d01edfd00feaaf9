#pragma once

#include <utility>

#include "framework/core/Array.h"
#include "framework/io/MemoryStream.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// The bytes of a file.
class RawResource : public IResource {
public:
    RawResource(const ResourceParams& params, Array<unsigned char> bytes)
        : IResource(params), m_bytes(std::move(bytes)) {}

    const Array<unsigned char>& GetBytes() const { return m_bytes; }
    /// A stream that reads the bytes in place, and cannot write them.
    MemoryStream Open() const {
        return {const_cast<unsigned char*>(m_bytes.GetData()), m_bytes.GetCount(),
                IIOStream::ACCESS_READ};
    }

private:
    Array<unsigned char> m_bytes;
};

}  // namespace QLX
