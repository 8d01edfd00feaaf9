#pragma once

#include "framework/graphics/Sprite.h"
#include "shell/scene/View.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"

/// A full-screen picture that explains the tricks.
class TricksMenu : public ModalElement {
public:
    void Initialize(QLX::VertexBuffer* vb);
    void Open(UIElement* parent) override;
    void Close();

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    enum class State { Closed, Open, Closing };

    void Enter(State state);

    QLX::Sprite m_picture;
    Button m_backButton;
    ScreenBounds m_screen;
    QLX::Vec3 m_anchor;  ///< The centre of the view when the menu opened.
    State m_state = State::Closed;
    float m_timer = 0;
    float m_fade = 0;
};
