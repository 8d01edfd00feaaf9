/*
 * Puts each device into the pool on construction and takes it out on destruction.
 */
#include "shell/input/IInputDevice.h"

#include "shell/input/InputDevicePool.h"

IInputDevice::IInputDevice(const char* name) : m_name(name) {
    InputDevicePool::GetInstance()->RegisterDevice(this);
}

IInputDevice::~IInputDevice() {
    InputDevicePool::GetInstance()->UnRegisterDevice(this);
}
