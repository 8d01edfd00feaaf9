#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "game/challenges/ChallengeMenu.h"
#include "shell/scene/View.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"

/// Celebrates a completed location, then unlocks the next one with its hero and moves the player
/// on to it.
class NewSkinPopup : public ModalElement {
public:
    /// Whether completing `location` earns one that is still locked.
    static bool UnlocksNext(int location);

    void Initialize(QLX::VertexBuffer* vb);
    void Open(UIElement* parent) override;
    void Close();
    bool IsOpen() const { return m_state != State::Closed; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    enum class State { Closed, Opening, FadingIn, CompletedList, NextList, Waiting, FadingOut };

    /// The state's timer starts `delay` seconds below 0.
    void Enter(State state, float delay = 0);
    void FadeIn(float dt);
    void SlideOut();
    void MoveToNextLocation();
    void SlideIn();
    void FadeOut();
    void PlaceChallenges();
    void RenderHero(QLX::Renderer& renderer);
    void RenderTitle(QLX::Renderer& renderer);

    QLX::Sprite m_backdrop;
    QLX::Sprite m_overlay;
    QLX::Sprite m_hero;
    QLX::Sprite m_location;
    QLX::TextBox m_title;
    QLX::TextBox m_heroText;
    Button m_okButton;
    ChallengeMenu m_challenges;
    ScreenBounds m_screen;
    QLX::Vec3 m_center;
    State m_state = State::Closed;
    float m_timer = 0;
    float m_overlayFade = 0;
    float m_contentFade = 0;
    float m_slide = 0;      ///< How far right of the centre the content is.
    float m_titleFlip = 0;  ///< The title turns in while this goes from 0 to 1.
};
