#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Effect.h"
#include "shell/effects/LoadingIcon.h"

/// The spinner in the screen's top-left corner while the leaderboard service signs the player in.
/// It gives up by itself after ten seconds.
class GameCenter : public Effect {
public:
    /// Leaves it switched off. `shift` is for an owner that lives beside the screen now in view.
    void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& shift = {});

    /// Switching it on again does not extend the wait.
    void Enable(bool on);
    bool IsEnabled() const { return m_enabled; }
    /// From 0 to 1: it fades in and out.
    float GetVisibility() const { return m_text.GetFade(); }

    void Simulate(float dt) override;
    void Frame() override { m_spinner.Frame(); }
    void Render(QLX::Renderer& renderer) override;

private:
    LoadingIcon m_spinner;
    QLX::TextBox m_text;
    QLX::Sprite m_background;
    float m_timer = 0;  ///< Seconds since it was switched on.
    bool m_enabled = false;
};
