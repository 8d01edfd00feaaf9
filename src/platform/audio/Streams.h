#pragma once

#include <cstdint>

#include "platform/audio/Types.h"

/// The sound engine opens no file itself. It asks a resolver, which the game supplies, to find and
/// open one, and reads it through the hook of the device that the resolver names.
namespace audio {

using DeviceId = int32_t;
constexpr DeviceId kNoDevice = -1;

enum class OpenMode { Read, Write, Overwrite, ReadWrite };
/// Who defines a file's format.
enum class FileOwner : uint32_t { Engine, External, Plugin };

struct FileFlags {
    FileOwner owner = FileOwner::Engine;
    Codec codec = Codec::Bank;
    bool languageSpecific = false;
};

struct FileDesc {
    int64_t size = 0;
    void* handle = nullptr;  ///< The hook's own.
    DeviceId device = kNoDevice;
};

struct Transfer {
    uint64_t position = 0;
    uint32_t size = 0;
};

struct DeviceDesc {
    const char* name = "";
};

class IFileResolver {
public:
    virtual ~IFileResolver() = default;

    /// Unless `synchronous` is set, the resolver may put the work off and leave it clear.
    virtual Status Open(const char* name, OpenMode mode, const FileFlags* flags, bool& synchronous,
                        FileDesc& file) = 0;
    virtual Status Open(uint32_t id, OpenMode mode, const FileFlags* flags, bool& synchronous,
                        FileDesc& file) = 0;
};

/// Called from the thread that loads a bank and from the mixer's thread.
class IBlockingIOHook {
public:
    virtual ~IBlockingIOHook() = default;

    virtual Status Close(FileDesc& file) = 0;
    virtual uint32_t GetBlockSize(FileDesc& file) = 0;
    virtual void GetDeviceDesc(DeviceDesc& desc) = 0;
    virtual uint32_t GetDeviceData() = 0;
    /// Both succeed only when the whole transfer is made.
    virtual Status Read(FileDesc& file, void* buffer, const Transfer& transfer) = 0;
    virtual Status Write(FileDesc& file, const void* data, const Transfer& transfer) = 0;
};

enum class Scheduler { Blocking = 1, Deferred = 2 };

struct DeviceSettings {
    Scheduler scheduler = Scheduler::Blocking;
};

namespace streams {

/// Fails until the memory manager is up.
bool Create();
bool IsCreated();
/// Forgets the resolver, the devices and the language.
void Destroy();

IFileResolver* GetResolver();
void SetResolver(IFileResolver* resolver);

/// `kNoDevice` without a stream manager, for any but the blocking scheduler, or with too many.
DeviceId CreateDevice(const DeviceSettings& settings, IBlockingIOHook& hook);
void DestroyDevice(DeviceId device);
IBlockingIOHook* GetDeviceHook(DeviceId device);

/// The folder that language-specific files lie in; empty at first.
const char* GetLanguage();
void SetLanguage(const char* language);

}  // namespace streams
}  // namespace audio
