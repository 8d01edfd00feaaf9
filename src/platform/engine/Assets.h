#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A packaged file, open for reading until the object goes.
class Asset {
public:
    /// `path` is relative to the assets directory. Null when it names no regular file there, is
    /// absolute or has a ".." component.
    static std::unique_ptr<Asset> Open(std::string_view path);

    ~Asset();
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    /// Returns the number of bytes read.
    int Read(void* buffer, size_t count);
    /// `origin` is `SEEK_SET`, `SEEK_CUR` or `SEEK_END`. Returns the new offset, or -1 without
    /// moving when that would lie outside the file.
    int64_t Seek(int64_t offset, int origin);
    int64_t Offset() const;
    int64_t Size() const { return m_size; }

private:
    Asset(std::FILE* file, int64_t size) : m_file(file), m_size(size) {}

    std::FILE* m_file;
    int64_t m_size;
};

/// The whole of a packaged file.
std::optional<std::vector<uint8_t>> ReadAsset(std::string_view path);

}  // namespace engine
