#pragma once

#include <algorithm>
#include <string_view>

#include "framework/io/MemoryStream.h"

/// A stream of `bytes` that cannot be read past `failAt`, as at a bad sector: a read gives what
/// lies before it and then nothing, while the size still counts every byte.
class FailingStream : public QLX::MemoryStream {
public:
    FailingStream(std::string_view bytes, int failAt) : m_failAt(failAt) {
        Write(bytes.data(), bytes.size());
        Seek(0, SEEK_BEGIN);
    }

    int Read(void* buffer, unsigned count) override {
        const auto readable = static_cast<unsigned>(std::max(m_failAt - GetOffset(), 0));
        return MemoryStream::Read(buffer, std::min(count, readable));
    }

private:
    int m_failAt;
};
