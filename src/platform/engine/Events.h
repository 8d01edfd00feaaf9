#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    /// The same for all events of one finger; hosts use the lowest free number.
    int id = 0;
    /// In view pixels from the top left.
    Point location;
    float force = 0;
};

/// Hears of one touch at a time. Handlers may be left empty.
struct TouchListener {
    /// Returns whether the listener claims the touch; only then does it hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Hides the touches that it claims from the listeners after it.
    bool swallows = false;
};

struct KeyListener {
    std::function<void(int keyCode)> pressed;
    std::function<void(int keyCode)> released;
};

/// Calls listeners in rising order of priority. A handler must not add listeners.
class EventDispatcher {
public:
    void AddTouchListener(TouchListener listener, int priority);
    void AddKeyListener(KeyListener listener, int priority);
    /// `handler` runs when a new GL context has replaced a lost one, with all its objects.
    void AddContextListener(std::function<void()> handler, int priority);

    void DispatchTouch(TouchPhase phase, const Touch& touch);
    void DispatchKey(int keyCode, bool pressed);
    void DispatchContextRecreated();

private:
    template <typename Listener>
    struct Entry {
        Listener listener;
        int priority = 0;
    };

    struct TouchTarget {
        TouchListener handlers;
        std::vector<int> claimedIds;

        /// Returns whether the touch is this target's.
        bool Receive(TouchPhase phase, const Touch& touch);
    };

    std::vector<Entry<TouchTarget>> m_touchTargets;
    std::vector<Entry<KeyListener>> m_keyListeners;
    std::vector<Entry<std::function<void()>>> m_contextListeners;
};

}  // namespace engine
