#pragma once

#include "framework/text/TextBox.h"
#include "shell/effects/Box9.h"
#include "shell/effects/Effect.h"

/// A line of text in a bubble that fades in, stays a while and fades out.
class Speech : public Effect {
public:
    void Initialize(QLX::VertexBuffer* vb);
    /// The bubble grows to the right of `position`, or with `flipX` to its left, and is fully
    /// shown for `hold` seconds. A running bubble starts over.
    void Start(const wchar_t* text, const QLX::Vec3& position, bool flipX, bool flipY, float hold,
               float delay);

    float GetOpacity() const { return m_opacity; }
    const Box9& GetBubble() const { return m_bubble; }

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    enum class State { Idle, FadingIn, FadingOut };

    Box9 m_bubble;
    QLX::TextBox m_text;
    float m_opacity = 0;
    State m_state = State::Idle;
    float m_clock = 0;  ///< Negative during the delay and the hold.
    float m_hold = 0;
};
