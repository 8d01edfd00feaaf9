/*
 * Reads packaged files below the assets directory through stdio. Asset::Open checks the path
 * before it touches the file system, and the size it takes from stat then bounds Seek and tells
 * ReadAsset how many bytes to expect.
 */
#include "platform/engine/Assets.h"

#include <sys/stat.h>

#include <string>

#include "platform/engine/Files.h"

namespace engine {
namespace {

bool StaysInside(std::string_view path) {
    // A NUL would end the path early in c_str, so the file opened would not be the path checked.
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    // The added slashes let one search find a ".." component at either end too: "a/.." becomes
    // "/a/../" and is refused, while "a..b" passes.
    return std::string("/").append(path).append("/").find("/../") == std::string::npos;
}

}  // namespace

std::unique_ptr<Asset> Asset::Open(std::string_view path) {
    if (!StaysInside(path)) return nullptr;
    const std::string fullPath = AssetsDirectory().append(path);
    struct stat status {};
    if (stat(fullPath.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    std::FILE* file = std::fopen(fullPath.c_str(), "rb");
    if (!file) return nullptr;
    return std::unique_ptr<Asset>(new Asset(file, status.st_size));
}

Asset::~Asset() {
    std::fclose(m_file);
}

int Asset::Read(void* buffer, size_t count) {
    return count == 0 ? 0 : static_cast<int>(std::fread(buffer, 1, count, m_file));
}

int64_t Asset::Seek(int64_t offset, int origin) {
    if (origin == SEEK_CUR) offset += Offset();
    if (origin == SEEK_END) offset += m_size;
    if (offset < 0 || offset > m_size) return -1;
    return std::fseek(m_file, offset, SEEK_SET) == 0 ? offset : -1;
}

int64_t Asset::Offset() const {
    return std::ftell(m_file);
}

std::optional<std::vector<uint8_t>> ReadAsset(std::string_view path) {
    const std::unique_ptr<Asset> asset = Asset::Open(path);
    if (!asset) return std::nullopt;
    std::vector<uint8_t> bytes(asset->Size());
    // A short read gives no value rather than a partly filled buffer.
    if (asset->Read(bytes.data(), bytes.size()) != asset->Size()) return std::nullopt;
    return bytes;
}

}  // namespace engine
