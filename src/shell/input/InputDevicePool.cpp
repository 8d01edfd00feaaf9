/*
 * Keeps a list of device pointers, with one lock around each change and each search.
 */
#include "shell/input/InputDevicePool.h"

#include "framework/core/StringUtil.h"

using namespace QLX;

void InputDevicePool::RegisterDevice(IInputDevice* device) {
    const CriticalSection::BlockLock lock(m_lock);
    // Registering the same device again leaves a single entry.
    if (m_devices.IndexOf(device) < 0) m_devices.Push(device);
}

void InputDevicePool::UnRegisterDevice(IInputDevice* device) {
    const CriticalSection::BlockLock lock(m_lock);
    m_devices.RemoveIf([device](const IInputDevice* other) { return other == device; });
}

IInputDevice* InputDevicePool::GetDevice(const char* name) const {
    // The lock ends with the search, so the caller must see to it that the device outlives its use
    // of the pointer.
    const CriticalSection::BlockLock lock(m_lock);
    for (IInputDevice* device : m_devices) {
        if (StringCmpA_i(device->GetName(), name) == 0) return device;
    }
    return nullptr;
}
