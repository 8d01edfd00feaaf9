#pragma once

#include "framework/graphics/Sprite.h"
#include "game/challenges/ChallengeMenu.h"
#include "menus/GameCenter.h"
#include "menus/HeroMenu.h"
#include "menus/HighScores.h"
#include "menus/LocationCard.h"
#include "menus/NewSkinPopup.h"
#include "menus/SkinMenu.h"
#include "menus/Statistics.h"
#include "menus/TricksMenu.h"
#include "menus/VideoAdUI.h"
#include "shell/scene/View.h"
#include "shell/ui/Button.h"
#include "shell/ui/Popup.h"

/// The hub between rounds. It owns every screen that can be reached from it.
class MainMenu : public UIElement {
public:
    /// Builds the screen for one visit.
    void Initialize(QLX::VertexBuffer* vb);
    /// The player has asked for a round.
    bool IsDone() const { return m_done; }

    /// Starts the unlock sequence for the current location.
    void OpenNewSkin();
    /// Opens the store's rating page. The player is never asked to rate again.
    static void Rate(bool fromPopup);

    bool ProcessMessage(const InputMessage& message) override;
    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    /// A wobbling tag on a button behind which there is something new.
    class NewMarker : public UIElement {
    public:
        void Initialize(QLX::VertexBuffer* vb, const QLX::Vec3& pos);
        void Simulate(float dt) override;
        void Render(QLX::Renderer& renderer) override;

    private:
        QLX::Sprite m_sprite;
        Motion m_wobble;
        QLX::Vec3 m_pos;
    };

    void SetUpLogo();
    void PulseLogo(float dt);
    void UpdateChallenges();
    void UpdateMarkers();
    void UpdateConnectingPanel();

    // MainMenuButtons.cpp
    void SetUpCardButtons();
    void SetUpBottomRows();
    void UpdateSoundButton();
    void Play();
    void ShowLeaderboard();

    // MainMenuOffers.cpp
    void PrepareOffers();
    void PayReward();
    void WatchForAds();
    void UpdateRateQuestion();
    static void OpenMoreGames();

    QLX::VertexBuffer* m_vb = nullptr;
    ScreenBounds m_screen;

    Statistics m_statistics;
    GameCenter m_connecting;
    Popup m_thanksPopup;
    Popup m_ratePopup;
    SkinMenu m_skinMenu;
    HeroMenu m_heroMenu;
    HighScores m_highScores;
    NewSkinPopup m_newSkinPopup;
    TricksMenu m_tricksMenu;
    ChallengeMenu m_challenges;

    NewMarker m_locationMarker;
    NewMarker m_heroMarker;
    Button m_playButton;
    Button m_locationButton;
    Button m_heroButton;
    Button m_tricksButton;
    Button m_moreGamesButton;
    Button m_leaderboardButton;
    Button m_rateButton;
    Button m_likeButton;
    Button m_soundButton;
    VideoAdUI m_videoAd;

    QLX::Sprite m_backdrop;
    QLX::Sprite m_logo;
    Motion m_logoPulse;
    LocationCard m_card;

    bool m_adShowing = false;
    bool m_rateQuestionDue = false;
    bool m_done = true;
};
