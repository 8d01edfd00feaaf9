/*
 * Keeps position, force and press for each finger, once as they are now and once as last saved.
 * Presses, releases and movement are not stored: they come from comparing the two copies, so the
 * order of SaveState and the setters decides what counts as new.
 */
#pragma once

#include <array>

#include "shell/input/IInputDevice.h"

/// One slot for each finger. Its two axes, like the interface, follow the first finger only.
class TouchDevice : public IInputDevice {
public:
    static constexpr const char* kName = "touch";
    static constexpr int kSlotCount = 5;

    struct Slot {
        int x = 0;  ///< View pixels from the top-left corner.
        int y = 0;
        float force = 0;
        bool down = false;
    };

    TouchDevice() : IInputDevice(kName) {}

    int GetAxisCount() const override { return kAxisCount; }
    int GetButtonCount() const override { return kButtonCount; }
    int GetAxis(uint8_t axis) const override {
        // Axis 0 is x and axis 1 is y, both of slot 0; others read 0.
        if (axis >= kAxisCount) return 0;
        return axis == 0 ? GetSlot().x : GetSlot().y;
    }
    int GetButton(uint8_t /*button*/) const override { return 0; }
    void SaveState() override { m_saved = m_current; }
    // A finger that is down in the saved state therefore reads as a new release until the next
    // save.
    void ClearState() override { m_current = {}; }

    // The slot is not checked here or in the methods below; callers must keep it within
    // 0..kSlotCount - 1.
    const Slot& GetSlot(int slot = 0) const { return m_current[slot]; }
    const Slot& GetSavedSlot(int slot = 0) const { return m_saved[slot]; }
    bool IsDown(int slot = 0) const { return m_current[slot].down; }
    bool IsNewPress(int slot = 0) const { return IsDown(slot) && !m_saved[slot].down; }
    bool IsNewRelease(int slot = 0) const { return !IsDown(slot) && m_saved[slot].down; }
    bool HasMoved(int slot = 0) const {
        // A change of force alone is no movement.
        return m_current[slot].x != m_saved[slot].x || m_current[slot].y != m_saved[slot].y;
    }

    void SetPosition(int slot, int x, int y, float force) {
        // The whole slot is replaced, so the press is read from the old one and carried over.
        m_current[slot] = {x, y, force, IsDown(slot)};
    }
    void SetDown(int slot, bool down) { m_current[slot].down = down; }

private:
    static constexpr int kAxisCount = 2;
    static constexpr int kButtonCount = 3;

    std::array<Slot, kSlotCount> m_current;
    std::array<Slot, kSlotCount> m_saved;
};
