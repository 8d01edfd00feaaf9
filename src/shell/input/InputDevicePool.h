#pragma once

#include "framework/core/Array.h"
#include "framework/core/CriticalSection.h"
#include "framework/core/Singleton.h"
#include "shell/input/IInputDevice.h"

/// Finds the living input devices by name. It does not own them.
class InputDevicePool : public QLX::Singleton<InputDevicePool> {
public:
    void RegisterDevice(IInputDevice* device);
    void UnRegisterDevice(IInputDevice* device);
    /// The first device of that name, whatever its case, or null.
    IInputDevice* GetDevice(const char* name) const;

private:
    QLX::Array<IInputDevice*> m_devices;
    mutable QLX::CriticalSection m_lock;
};

/// `FindInputDevice<TouchDevice>()`; null when there is none.
template <typename Device>
Device* FindInputDevice() {
    return dynamic_cast<Device*>(InputDevicePool::GetInstance()->GetDevice(Device::kName));
}
