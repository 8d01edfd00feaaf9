#pragma once

#include <SDL_events.h>

#include <chrono>
#include <string>

#include "host/desktop/Pointers.h"

class GameHost;

/// Runs the game in its window: events, then a frame, sixty times a second.
class WindowLoop {
public:
    explicit WindowLoop(GameHost& host);

    /// Returns, with the game in the background and so saved, once it is asked to quit. Returns
    /// false at once, with one line in `error`, when the game cannot go on.
    bool Run(std::string& error);

private:
    using Clock = std::chrono::steady_clock;

    void WaitForFrame();
    void WaitForEvent();
    bool StepFrame(std::string& error);
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void EnterBackground();

    GameHost& m_host;
    engine::Engine& m_engine;
    Pointers m_pointers;
    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_nextFrame = m_lastFrame;
};
