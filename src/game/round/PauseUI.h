#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "game/challenges/ChallengeMenu.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"

/// The pause menu: the location's challenges, and buttons to go on or to leave the round.
class PauseUI : public ModalElement {
public:
    void Initialize();
    /// Pauses the game until it closes.
    void Open(UIElement* parent) override;
    void Close();

    bool IsOpen() const { return m_open; }
    /// The button that closed it, `Menu` or `Resume`, until it is opened again.
    ButtonType GetResult() const { return m_result; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override { m_clock += dt; }
    void Render(QLX::Renderer& renderer) override;

private:
    ChallengeMenu m_challenges;
    QLX::Sprite m_dim;
    QLX::TextBox m_title;
    Button m_resumeButton;
    Button m_menuButton;
    bool m_open = false;
    float m_clock = 0;
    ButtonType m_result = ButtonType::None;
};
