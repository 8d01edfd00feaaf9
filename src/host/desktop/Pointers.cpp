/*
 * Gives each pressed pointer a slot in `m_down`, whose index is the touch id the engine sees.
 * Handle() sorts the SDL events, HandleMouse() and HandleFinger() work out a source and a window
 * position, and Deliver() finds the slot and passes the touch on.
 */
#include "host/desktop/Pointers.h"

#include <algorithm>

using engine::TouchPhase;

void Pointers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return HandleMouse(
                event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                event.button.which, event.button.x, event.button.y);
        // Sent on even with no button held; Deliver() then finds no slot for the mouse and drops
        // it.
        case SDL_MOUSEMOTION:
            return HandleMouse(TouchPhase::Moved, event.motion.which, event.motion.x,
                               event.motion.y);
        case SDL_FINGERDOWN: return HandleFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return HandleFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return HandleFinger(TouchPhase::Ended, event.tfinger);
        default: return;
    }
}

void Pointers::CancelAll() {
    for (int id = 0; id < kMaxTouches; ++id) {
        // Once the slot is empty, a later move or release of the same pointer matches nothing and
        // is dropped.
        if (m_down[id]) m_engine.DeliverTouch(TouchPhase::Cancelled, {.id = id});
        m_down[id].reset();
    }
}

void Pointers::HandleMouse(TouchPhase phase, Uint32 mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID) return;  // SDL's echo of a finger
    Deliver(phase, {.device = SDL_MOUSE_TOUCHID}, {static_cast<float>(x), static_cast<float>(y)},
            /*force=*/1);
}

void Pointers::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers move the mouse, and are at no place in the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const engine::Size window = m_engine.GetView().WindowSize();
    // SDL gives finger positions as fractions of the window: 0.5 across a window 800 wide is 400.
    Deliver(phase, {event.touchId, event.fingerId},
            {event.x * window.width, event.y * window.height}, event.pressure);
}

void Pointers::Deliver(TouchPhase phase, Source source, engine::Point inWindow, float force) {
    auto slot = std::find(m_down.begin(), m_down.end(), source);
    // A pointer already down keeps its slot if it begins again. When all ten slots are taken, a
    // new finger is ignored, and so are its later moves and its release.
    if (phase == TouchPhase::Began && slot == m_down.end()) {
        slot = std::find(m_down.begin(), m_down.end(), std::nullopt);
    }
    if (slot == m_down.end()) return;

    *slot = source;
    // Empties the slot but leaves the iterator in place, so the final event still carries the
    // right id.
    if (phase == TouchPhase::Ended) slot->reset();
    m_engine.DeliverTouch(phase, {.id = static_cast<int>(slot - m_down.begin()),
                                  .location = m_engine.GetView().WindowToFrame(inWindow),
                                  .force = force});
}
