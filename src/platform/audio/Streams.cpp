/*
 * Keeps the resolver, the device hooks and the language in one global. A device id is an index
 * into the table of hooks, and the hooks are borrowed, so each must outlive its device and the
 * files opened through it.
 */
#include "platform/audio/Streams.h"

#include <array>
#include <string>

#include "platform/audio/Memory.h"

namespace audio::streams {
namespace {

constexpr DeviceId kMaxDevices = 4;

struct Manager {
    bool created = false;
    IFileResolver* resolver = nullptr;
    std::array<IBlockingIOHook*, kMaxDevices> devices{};
    std::string language;
};

Manager g_manager;

}  // namespace

bool Create() {
    g_manager.created = memory::IsInitialized();
    return g_manager.created;
}

bool IsCreated() {
    return g_manager.created;
}

void Destroy() {
    g_manager = {};
}

IFileResolver* GetResolver() {
    return g_manager.resolver;
}

void SetResolver(IFileResolver* resolver) {
    g_manager.resolver = resolver;
}

DeviceId CreateDevice(const DeviceSettings& settings, IBlockingIOHook& hook) {
    if (!g_manager.created || settings.scheduler != Scheduler::Blocking) return kNoDevice;
    for (DeviceId device = 0; device < kMaxDevices; ++device) {
        // The lowest free slot wins, so ids are used again: with 0 and 2 taken, the next device
        // gets 1.
        if (g_manager.devices[device]) continue;
        g_manager.devices[device] = &hook;
        return device;
    }
    return kNoDevice;
}

void DestroyDevice(DeviceId device) {
    if (GetDeviceHook(device)) g_manager.devices[device] = nullptr;
}

IBlockingIOHook* GetDeviceHook(DeviceId device) {
    // The range check also turns away kNoDevice, which is -1, so DestroyDevice can be given it
    // without effect.
    return device >= 0 && device < kMaxDevices ? g_manager.devices[device] : nullptr;
}

const char* GetLanguage() {
    return g_manager.language.c_str();
}

void SetLanguage(const char* language) {
    g_manager.language = language ? language : "";
}

}  // namespace audio::streams
