#pragma once

#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/ui/Button.h"

class ShareView;

/// The end of a round. Opening it enters the round in the player's statistics; it then offers to
/// share the last seconds as a GIF, or to go on.
class SummaryUI : public UIElement {
public:
    void Initialize(QLX::VertexBuffer* vb, ShareView* view);
    void Open(UIElement* parent) override;
    /// Brings the buttons in.
    void Start();
    /// Films the replay on the screen, so it belongs in the drawing of a frame, which it holds up.
    void Share();

    /// Hooks for a panel behind the buttons, of which there is none: the first is called before a
    /// share is filmed, and the second whenever the summary is laid out, also after the filming.
    void InitShareBox() {}
    void InitSummaryBox() {}

    /// Until the play button is pressed.
    bool IsOpen() const { return m_open; }
    bool IsNewBest() const { return m_newBest; }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Render(QLX::Renderer& renderer) override;

private:
    enum class State { Opening, Settling, Idle, ShareRequested, ShareNoticeShown };

    void Enter(State state);
    void RecordRound();
    void FadeFlash(float dt);

    // SummaryUIShare.cpp
    void SetButtonOpacity(float opacity);
    /// Returns the path of the GIF; empty when it could not be written.
    QLX::CString<char> FilmReplay();
    void RenderGifFrame(QLX::Renderer& renderer, float halfSide);

    QLX::VertexBuffer* m_vb = nullptr;
    ShareView* m_view = nullptr;
    ScreenBounds m_screen;
    Button m_shareButton;
    Button m_playButton;
    QLX::Sprite m_shade;  ///< With the notice, shown while the GIF is made.
    QLX::TextBox m_notice;
    QLX::Sprite m_flash;  ///< Hides what the filming left on the screen.
    QLX::Sprite m_logo;   ///< With the score, seen only in the GIF.
    QLX::TextBox m_score;
    State m_state = State::Idle;
    float m_timer = 0;
    bool m_open = false;
    bool m_newBest = false;
};
