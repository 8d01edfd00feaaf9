#pragma once

#include <memory>

#include "framework/core/CriticalSection.h"
#include "framework/io/AssetStream.h"
#include "framework/io/FilePackStream.h"
#include "services/sound/CAkFileLocationBase.h"

/// Serves the sound engine's files: from the resource pack and nowhere else while that is open,
/// otherwise from the assets. Any thread may open and close files; each file has one user at a
/// time.
class CAkDefaultIOHookBlocking : public audio::IFileResolver, public audio::IBlockingIOHook {
public:
    /// A pack that does not open leaves the hook reading the assets.
    void OpenPackFile(const char* path, const unsigned char* key, int keyLength);
    void ClosePackFile();

    /// Becomes a device of the stream manager, and its resolver if it has none.
    audio::Status Init(const audio::DeviceSettings& settings, bool asyncOpen);
    void Term();

    CAkFileLocationBase& GetLocation() { return m_location; }

    audio::Status Open(const char* name, audio::OpenMode mode, const audio::FileFlags* flags,
                       bool& synchronous, audio::FileDesc& file) override;
    audio::Status Open(uint32_t id, audio::OpenMode mode, const audio::FileFlags* flags,
                       bool& synchronous, audio::FileDesc& file) override;
    audio::Status Read(audio::FileDesc& file, void* buffer,
                       const audio::Transfer& transfer) override;
    audio::Status Write(audio::FileDesc& file, const void* data,
                        const audio::Transfer& transfer) override;
    audio::Status Close(audio::FileDesc& file) override;

    uint32_t GetBlockSize(audio::FileDesc&) override { return 1; }
    void GetDeviceDesc(audio::DeviceDesc&) override {}
    uint32_t GetDeviceData() override { return m_asyncOpen; }

private:
    template <typename NameOrId>
    audio::Status OpenFile(NameOrId which, audio::OpenMode mode, const audio::FileFlags* flags,
                           bool& synchronous, audio::FileDesc& file);
    QLX::IIOStream* OpenInPack(const QLX::FileName& name, audio::OpenMode mode);
    QLX::IIOStream* OpenInAssets(const QLX::FileName& name, audio::OpenMode mode);

    CAkFileLocationBase m_location;
    audio::DeviceId m_device = audio::kNoDevice;
    bool m_asyncOpen = false;

    QLX::CriticalSection m_lock;  ///< Guards the members below.
    QLX::FilePackStream m_pack;   ///< Keeps the list of its open streams itself.
    bool m_packOpen = false;
    QLX::Array<std::unique_ptr<QLX::AssetStream>> m_assetStreams;
};
