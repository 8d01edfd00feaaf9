#include "host/desktop/WindowLoop.h"

#include <algorithm>
#include <thread>

#include "host/desktop/GameHost.h"

namespace {

/// A signal can land on another thread and then wakes nobody, so the sleep has to end by itself.
constexpr int kLongestSleepMs = 250;

}  // namespace

WindowLoop::WindowLoop(GameHost& host)
    : m_host(host), m_engine(host.GetEngine()), m_pointers(m_engine) {}

bool WindowLoop::Run(std::string& error) {
    while (!m_engine.IsExitRequested()) {
        m_engine.IsAnimating() ? WaitForFrame() : WaitForEvent();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (!StepFrame(error)) return false;
    }
    EnterBackground();
    return true;
}

/// With vsync at the frame rate the swap has done the waiting, and this returns at once.
void WindowLoop::WaitForFrame() {
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(m_engine.FrameInterval()));
    // Up to one frame's delay is made up for, so that waiting for a display of another rate does
    // not lower ours.
    m_nextFrame = std::max(m_nextFrame + interval, Clock::now() - interval);
    std::this_thread::sleep_until(m_nextFrame);
}

void WindowLoop::WaitForEvent() {
    SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    m_lastFrame = Clock::now();
}

bool WindowLoop::StepFrame(std::string& error) {
    const Clock::time_point now = Clock::now();
    const float dt = std::chrono::duration<float>(now - m_lastFrame).count();
    m_lastFrame = now;
    return m_host.StepFrame(dt, error);
}

void WindowLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // also SDL's answer to SIGTERM and SIGINT
            return m_engine.RequestExit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat || m_engine.IsInBackground()) return;
            return m_engine.DeliverKey(event.key.keysym.scancode, event.key.state == SDL_PRESSED);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            // Without a window manager, a click does not bring the focus back by itself.
            m_engine.EnterForeground();
            return m_pointers.Handle(event);
        default: return m_pointers.Handle(event);
    }
}

void WindowLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return EnterBackground();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return m_engine.EnterForeground();
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (m_engine.IsInBackground()) m_engine.Present();
            return;
        default: return;
    }
}

void WindowLoop::EnterBackground() {
    m_pointers.CancelAll();
    m_engine.EnterBackground();
}
