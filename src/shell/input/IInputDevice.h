#pragma once

#include <cstdint>

/// Input as state. A device also keeps a saved state, and the difference between the two is what
/// has happened. It is in the `InputDevicePool` for as long as it lives.
class IInputDevice {
public:
    IInputDevice(const IInputDevice&) = delete;
    IInputDevice& operator=(const IInputDevice&) = delete;
    virtual ~IInputDevice();

    const char* GetName() const { return m_name; }

    virtual int GetAxisCount() const = 0;
    virtual int GetButtonCount() const = 0;
    virtual int GetAxis(uint8_t axis) const = 0;
    virtual int GetButton(uint8_t button) const = 0;
    /// Marks the current state as seen.
    virtual void SaveState() = 0;
    virtual void ClearState() = 0;

protected:
    /// `name` must outlive the device.
    explicit IInputDevice(const char* name);

private:
    const char* m_name;
};
