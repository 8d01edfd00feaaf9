/*
 * Opens one asset at a time and reads it through the same object, which is both the creator and
 * the stream. The reading calls pass to the asset and give 0 when none is open.
 */
#include "framework/io/AssetStream.h"

#include "platform/engine/Assets.h"

namespace QLX {

std::unique_ptr<engine::Asset> asset_open(const char* path, const char* /*mode*/) {
    return engine::Asset::Open(path);
}

AssetStream::AssetStream() = default;
// Defined here because the header only declares `engine::Asset`, and the `unique_ptr` needs the
// whole type to delete it.
AssetStream::~AssetStream() = default;

IIOStream* AssetStream::Open(const FileName& name, StreamAccess access) {
    m_name = name;
    m_access = access;
    // A failed open leaves no asset open either, as the null result replaces the earlier one.
    m_asset = asset_open(name.GetFullPath().GetString(), "rb");
    return m_asset ? this : nullptr;
}

bool AssetStream::Close(IIOStream* stream) {
    if (!m_asset || (stream && stream != this)) return false;
    m_asset.reset();
    return true;
}

bool AssetStream::Exists(const FileName& name) {
    // A temporary does the opening, so the asset this object has open stays open.
    return AssetStream().Open(name, ACCESS_READ) != nullptr;
}

int AssetStream::Read(void* buffer, unsigned count) {
    return m_asset ? m_asset->Read(buffer, count) : 0;
}

int AssetStream::Seek(int offset, StreamSeek origin) {
    return m_asset ? ToOffset(m_asset->Seek(offset, ToStdioOrigin(origin))) : 0;
}

int AssetStream::GetOffset() const {
    return m_asset ? ToOffset(m_asset->Offset()) : 0;
}

int AssetStream::GetSize() const {
    return m_asset ? ToOffset(m_asset->Size()) : 0;
}

}  // namespace QLX
