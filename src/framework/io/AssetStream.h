#pragma once

#include <memory>

#include "framework/io/IIOStream.h"

namespace engine {
class Asset;
}

namespace QLX {

/// `fopen` for assets, which can only be read, whatever the mode. Null when there is no such asset.
std::unique_ptr<engine::Asset> asset_open(const char* path, const char* mode);

/// The application's read-only assets, and the one of them that this object has open: `Open`
/// closes any earlier asset and returns the object itself.
class AssetStream : public IIOStreamCreator, public IIOStream {
public:
    AssetStream();
    ~AssetStream() override;

    IIOStream* Open(const FileName& name, StreamAccess access) override;
    /// Null stands for this object's stream. False when no asset was open.
    bool Close(IIOStream* stream) override;
    bool Exists(const FileName& name) override;
    IIOStream* Create(const FileName&) override { return nullptr; }
    virtual IIOStream* CreateNew(const FileName&) { return nullptr; }
    bool Delete(const FileName&) override { return false; }
    bool Rename(const FileName&, const FileName&) override { return false; }

    const FileName& GetName() const override { return m_name; }
    int Read(void* buffer, unsigned count) override;
    int Write(const void*, unsigned) override { return 0; }
    int Seek(int offset, StreamSeek origin) override;
    int GetOffset() const override;
    int GetSize() const override;
    bool IsReadable() const override { return (m_access & ACCESS_READ) != 0; }
    bool IsWritable() const override { return false; }
    bool IsOpen() const override { return m_asset != nullptr; }

private:
    FileName m_name;
    std::unique_ptr<engine::Asset> m_asset;
    StreamAccess m_access = ACCESS_READ;
};

}  // namespace QLX
