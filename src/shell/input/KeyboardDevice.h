/*
 * Holds which keys are down now and which were down at the last save, along with a running count
 * of those held. SetKey changes the current state, and comparing IsDown with WasDown shows what
 * has changed since SaveState.
 */
#pragma once

#include <array>

#include "shell/input/IInputDevice.h"

/// Its buttons are the key codes.
class KeyboardDevice : public IInputDevice {
public:
    static constexpr const char* kName = "keyboard";

    KeyboardDevice() : IInputDevice(kName) {}

    int GetAxisCount() const override { return 0; }
    int GetButtonCount() const override { return kKeyCount; }
    int GetAxis(uint8_t /*axis*/) const override { return 0; }
    int GetButton(uint8_t key) const override { return m_current[key]; }
    void SaveState() override { m_saved = m_current; }
    void ClearState() override {
        // The saved state stays, so a key that was held there still reads as down before until the
        // next save.
        m_current = {};
        m_keysDown = 0;
    }

    void SetKey(uint8_t key, bool down) {
        // The count moves only when the key really changes, so repeated presses of a held key add
        // nothing.
        if (m_current[key] != down) m_keysDown += down ? 1 : -1;
        m_current[key] = down;
    }
    bool IsDown(uint8_t key) const { return m_current[key]; }
    bool WasDown(uint8_t key) const { return m_saved[key]; }
    int GetKeysDown() const { return m_keysDown; }

private:
    static constexpr int kKeyCount = 255;
    /// A cell for every byte, so that no key code needs a range check.
    using Keys = std::array<bool, UINT8_MAX + 1>;

    // Equals the number of true cells in m_current; the two must change together.
    int m_keysDown = 0;
    Keys m_current{};
    Keys m_saved{};
};
