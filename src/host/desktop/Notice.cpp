/*
 * Keeps one message until its time runs out or a touch clears it. Empty text is what marks it as
 * hidden, and another Show() replaces the message and restarts the time.
 */
#include "host/desktop/Notice.h"

#include "host/desktop/Painter.h"

using namespace QLX;

namespace {

constexpr float kSeconds = 6;
constexpr Painter::Rect kPanel{-276, -500, 552, 210};
constexpr Painter::Rect kText{-246, -484, 492, 164};
constexpr float kTextScale = 0.7f;

}  // namespace

void Notice::Show(std::string text) {
    m_text = std::move(text);
    m_secondsLeft = kSeconds;
}

void Notice::Update(float dt) {
    // Keeps falling while nothing is shown, which does not matter because Show() sets it anew.
    m_secondsLeft -= dt;
    if (m_secondsLeft <= 0) m_text.clear();
}

engine::TouchListener Notice::MakeTouchListener() {
    return {.began = [this](const engine::Touch&) {
        m_text.clear();
        return false;
    }};
}

void Notice::Draw(Painter& painter) const {
    if (m_text.empty()) return;
    painter.Panel(kPanel);
    painter.Text(m_text, kText, TEXT_HCENTER | TEXT_VCENTER | TEXT_WRAP, kTextScale);
}
