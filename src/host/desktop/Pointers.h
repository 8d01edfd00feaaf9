#pragma once

#include <SDL_events.h>

#include <array>
#include <optional>

#include "platform/engine/Engine.h"

/// Turns the left mouse button and the fingers into the engine's touches.
class Pointers {
public:
    explicit Pointers(engine::Engine& engine) : m_engine(engine) {}

    /// Ignores events of other kinds.
    void Handle(const SDL_Event& event);
    /// Cancels every touch that is down.
    void CancelAll();

private:
    /// The mouse, or one finger on one touch screen.
    struct Source {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;

        bool operator==(const Source&) const = default;
    };

    static constexpr int kMaxTouches = 10;

    void HandleMouse(engine::TouchPhase phase, Uint32 mouse, int x, int y);
    void HandleFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void Deliver(engine::TouchPhase phase, Source source, engine::Point inWindow, float force);

    engine::Engine& m_engine;
    /// By touch id.
    std::array<std::optional<Source>, kMaxTouches> m_down;
};
