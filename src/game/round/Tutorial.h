#pragma once

#include "framework/graphics/Sprite.h"
#include "game/effects/TutorialHand.h"
#include "shell/ui/ModalElement.h"

/// How to play, shown over a new player's round until the first press.
class Tutorial : public ModalElement {
public:
    void Initialize(QLX::VertexBuffer* vb);
    void Open(UIElement* parent) override;

    /// Also while it fades out.
    bool IsOpen() const { return m_state != State::Closed; }
    bool IsWaitingForPress() const { return m_state == State::Shown; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Render(QLX::Renderer& renderer) override;

private:
    enum class State { Closed, Shown, Closing };

    void Enter(State state);

    QLX::Sprite m_dim;
    QLX::Sprite m_picture;
    TutorialHand m_hand;
    State m_state = State::Closed;
    float m_clock = 0;
    float m_fade = 0;
};
