#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/scene/View.h"

/// The score and the cash at the top of the screen.
class Hud {
public:
    void Initialize(QLX::VertexBuffer* vb, const ScreenBounds& screen);
    void Start() { m_shownScore = 0; }

    /// Counts up towards the round's score.
    void Simulate(float dt);
    void Render(QLX::Renderer& renderer, float roundTime);

    int GetShownScore() const { return static_cast<int>(m_shownScore); }

private:
    void SetNumber(QLX::TextBox& box, int number);
    void RenderScore(QLX::Renderer& renderer, float roundTime);
    void RenderCash(QLX::Renderer& renderer, int cash);

    QLX::TextBox m_title;
    QLX::TextBox m_score;
    QLX::TextBox m_cash;
    QLX::Sprite m_cashIcon;
    QLX::CString<wchar_t> m_digits;
    float m_shownScore = 0;
};
