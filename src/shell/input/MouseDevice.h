/*
 * Offers the device interface for three axes and three buttons, with a current and a saved state
 * that are copied as a whole. No method here writes anything but cleared values, so axes and
 * buttons read 0.
 */
#pragma once

#include <array>

#include "shell/input/IInputDevice.h"

/// Nothing feeds it: where there is a mouse, the host reports it as a touch.
class MouseDevice : public IInputDevice {
public:
    static constexpr const char* kName = "mouse";

    MouseDevice() : IInputDevice(kName) {}

    int GetAxisCount() const override { return kAxisCount; }
    int GetButtonCount() const override { return kButtonCount; }
    int GetAxis(uint8_t axis) const override {
        // An axis outside 0..2 reads 0 instead of reaching past the array.
        return axis < kAxisCount ? m_current.axes[axis] : 0;
    }
    int GetButton(uint8_t button) const override {
        // The range test comes first and stops the array from being read for a button outside it;
        // the result becomes 0 or 1.
        return button < kButtonCount && m_current.buttons[button];
    }
    void SaveState() override { m_saved = m_current; }
    void ClearState() override { m_current = {}; }

private:
    static constexpr int kAxisCount = 3;
    static constexpr int kButtonCount = 3;

    struct State {
        std::array<int, kAxisCount> axes{};
        std::array<bool, kButtonCount> buttons{};
    };

    State m_current;
    State m_saved;
};
