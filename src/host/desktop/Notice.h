#pragma once

#include <string>

#include "platform/engine/Events.h"

class Painter;

/// A few lines at the top of the screen that go away by themselves, or at the next touch.
class Notice {
public:
    void Show(std::string text);
    void Update(float dt);
    /// Claims no touch. The notice must outlive it.
    engine::TouchListener MakeTouchListener();
    void Draw(Painter& painter) const;

    /// Empty while nothing is shown.
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
    float m_secondsLeft = 0;
};
