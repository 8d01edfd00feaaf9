#pragma once

#include <memory>

#include "platform/engine/Application.h"
#include "shell/input/KeyboardDevice.h"
#include "shell/input/MouseDevice.h"
#include "shell/input/TouchDevice.h"
#include "shell/input/TypingDevice.h"

namespace QLX {
class Graphics;
}

/// The application that the engine runs. It owns what outlives the scene: the input devices and
/// the drawing device.
class GameApplication : public engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

    engine::FrameFormat RequestFrameFormat() const override;
    bool Launch() override;
    void EnterBackground() override;
    void EnterForeground() override;

private:
    KeyboardDevice m_keyboard;
    TypingDevice m_typing;
    MouseDevice m_mouse;
    TouchDevice m_touch;
    std::unique_ptr<QLX::Graphics> m_graphics;
};

/// The start hook: a host hands its result to `engine::Engine::Launch`.
std::unique_ptr<engine::Application> CreateApplication();
