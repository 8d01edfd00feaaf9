#pragma once

#include "shell/input/IInputDevice.h"

/// Its one button reads the character that was typed since the state was saved, or -1.
class TypingDevice : public IInputDevice {
public:
    static constexpr const char* kName = "typing";
    static constexpr int kNoCharacter = -1;

    TypingDevice() : IInputDevice(kName) {}

    int GetAxisCount() const override { return 0; }
    int GetButtonCount() const override { return 1; }
    int GetAxis(uint8_t /*axis*/) const override { return 0; }
    int GetButton(uint8_t /*button*/) const override { return m_character; }
    void SaveState() override { m_character = kNoCharacter; }
    void ClearState() override { m_character = kNoCharacter; }

    void SetCharacter(int character) { m_character = character; }

private:
    int m_character = kNoCharacter;
};
