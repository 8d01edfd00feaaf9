#pragma once

#include "menus/FriendList.h"
#include "menus/GameCenter.h"
#include "menus/Statistics.h"
#include "shell/ui/Button.h"
#include "shell/ui/ModalElement.h"

/// A panel of tabs that lies one screen to the right of the main menu, and slides in by moving the
/// view. The game does not open it, and its friends tab is laid out but not shown.
class HighScores : public ModalElement {
public:
    void Initialize(QLX::VertexBuffer* vb);

    void Open(UIElement* parent) override;
    /// At once; the back button slides it out first.
    void Close();
    bool IsOpen() const { return m_state != State::Closed; }

    const Statistics& GetStatistics() const { return m_statistics; }
    bool IsConnecting() const { return m_connecting.IsEnabled(); }

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;

private:
    enum class State { Closed, Opening, Closing };

    void Highlight(const Button& tab);
    void ShowStatistics();
    void ShowLeaderboards();
    void RequestLeaderboards();
    void Slide(float dt, float pixelWidth);

    Statistics m_statistics;
    FriendList m_friends;
    GameCenter m_connecting;
    /// Has no picture yet. It trails the slide, as a backdrop would.
    QLX::Sprite m_slideSprite;
    Button m_statisticsButton;
    Button m_friendsButton;
    Button m_leaderboardButton;
    Button m_backButton;
    ScreenBounds m_screen;
    float m_slide = 0;  ///< How far the view is moved, in pixels: 0 or less.
    State m_state = State::Closed;
};
