#pragma once

#include <utility>

#include "framework/core/Array.h"
#include "framework/resources/IResource.h"

namespace QLX {

/// The bytes of a file.
class RawResource : public IResource {
public:
    RawResource(const ResourceParams& params, Array<unsigned char> bytes)
        : IResource(params), m_bytes(std::move(bytes)) {}

    const Array<unsigned char>& GetBytes() const { return m_bytes; }

private:
    Array<unsigned char> m_bytes;
};

}  // namespace QLX
