#pragma once

#include <string>

class Painter;

/// A few lines at the top of the screen that go away by themselves and take no touches.
class Notice {
public:
    void Show(std::string text);
    void Update(float dt);
    void Draw(Painter& painter) const;

    /// Empty while nothing is shown.
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
    float m_secondsLeft = 0;
};
