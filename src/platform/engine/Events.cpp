/*
 * Hands touches, keys and context changes to listeners kept sorted by priority. A touch listener
 * whose began handler returns true holds that finger by its id until the touch ends or is
 * cancelled. Several listeners can hold the same finger, unless an earlier one swallows it.
 */
#include "platform/engine/Events.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t kUsualFingers = 10;

template <typename Entry>
void InsertByPriority(std::vector<Entry>& entries, Entry entry) {
    // Strictly greater, so listeners of equal priority keep the order they were added in: a new 5
    // put into 1, 5, 9 lands just before the 9.
    const auto comesLater = [&](const Entry& other) { return other.priority > entry.priority; };
    const auto place = std::find_if(entries.begin(), entries.end(), comesLater);
    entries.insert(place, std::move(entry));
}

template <typename Handler, typename... Arguments>
void CallIfSet(const Handler& handler, const Arguments&... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace

void EventDispatcher::AddTouchListener(TouchListener listener, int priority) {
    TouchTarget target{std::move(listener)};
    target.claimedIds.reserve(kUsualFingers);
    InsertByPriority(m_touchTargets, {std::move(target), priority});
}

void EventDispatcher::AddKeyListener(KeyListener listener, int priority) {
    InsertByPriority(m_keyListeners, {std::move(listener), priority});
}

void EventDispatcher::AddContextListener(std::function<void()> handler, int priority) {
    InsertByPriority(m_contextListeners, {std::move(handler), priority});
}

void EventDispatcher::DispatchTouch(TouchPhase phase, const Touch& touch) {
    for (auto& [target, priority] : m_touchTargets) {
        // Swallowing counts only for a touch that the target claims; any other goes on to the next
        // listener.
        if (target.Receive(phase, touch) && target.handlers.swallows) return;
    }
}

void EventDispatcher::DispatchKey(int keyCode, bool pressed) {
    for (const auto& [listener, priority] : m_keyListeners) {
        CallIfSet(pressed ? listener.pressed : listener.released, keyCode);
    }
}

void EventDispatcher::DispatchContextRecreated() {
    for (const auto& [handler, priority] : m_contextListeners) CallIfSet(handler);
}

bool EventDispatcher::TouchTarget::Receive(TouchPhase phase, const Touch& touch) {
    // The id is taken out first and put back only by a claimed Began or by Moved, so Ended and
    // Cancelled let go of the finger. A second Began for the same id cannot list it twice.
    const bool wasClaimed = std::erase(claimedIds, touch.id) > 0;
    if (phase == TouchPhase::Began) {
        // Without a began handler nothing can be claimed, so the listener's other handlers stay
        // silent.
        if (!handlers.began || !handlers.began(touch)) return false;
        claimedIds.push_back(touch.id);
        return true;
    }
    if (!wasClaimed) return false;

    if (phase == TouchPhase::Moved) {
        claimedIds.push_back(touch.id);
        CallIfSet(handlers.moved, touch);
    } else {
        CallIfSet(phase == TouchPhase::Ended ? handlers.ended : handlers.cancelled, touch);
    }
    return true;
}

}  // namespace engine
