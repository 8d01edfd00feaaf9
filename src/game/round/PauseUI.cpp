/*
 * Shows the pause menu over a dimmed screen and keeps the game paused while it is open. Open
 * builds the menu afresh, attaches it and its buttons and pauses; a released button stores its
 * type as the result and closes the menu again. The owner learns the choice by polling that
 * result, which outlives the closing.
 */
#include "game/round/PauseUI.h"

#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/GameGlobals.h"
#include "shell/scene/GameTime.h"

using namespace QLX;

namespace {

constexpr TRect<int> kTitleBounds{-512, -244, 1024, 64};
constexpr float kChallengesY = -64;
constexpr float kButtonsAboveBottom = 220;
constexpr float kMenuButtonInset = 174;
constexpr float kResumeButtonInset = 180;
constexpr float kDimOpacity = 0.8f;
constexpr float kFadeSeconds = 0.1f;

}  // namespace

void PauseUI::Initialize() {
    const ScreenBounds screen = GetScreenBounds();
    SetUpFlatSprite(m_dim, VB::pUIVB, kOpaqueBlack, screen.Size());
    SetUpText(m_title, VB::pUIVB, "white_text_74", TEXT_TOP | TEXT_HCENTER, kTitleBounds,
              GetGameString(L"Paused").GetString());

    m_challenges.Initialize(VB::pUIVB);
    m_challenges.SetArea({screen.min.x, kChallengesY, 0}, {screen.max.x, kChallengesY, 0});

    const float buttonsY = screen.max.y - kButtonsAboveBottom;
    m_menuButton.Initialize(VB::pUIVB, "menu_button", ButtonType::Menu);
    m_menuButton.SetPos({screen.min.x + kMenuButtonInset, buttonsY, 0}, kBottomLeft);
    m_resumeButton.Initialize(VB::pUIVB, "play_square_button", ButtonType::Resume);
    m_resumeButton.SetPos({screen.max.x - kResumeButtonInset, buttonsY, 0}, kBottomRight);

    m_open = false;
    m_clock = 0;
    // A Menu result left from an earlier round would make GameUI quit the new one as soon as play
    // begins.
    m_result = ButtonType::None;
}

void PauseUI::Open(UIElement* parent) {
    // Also clears the last result and restarts the fade, so it has to precede the setting of
    // m_open below.
    Initialize();
    RemoveChildren();
    Present(*parent);
    m_challenges.Open(this, SaveState::GetInstance()->GetUserData()->locationIndex, false);
    AddChild(&m_resumeButton);
    AddChild(&m_menuButton);
    PauseGame(true);
    m_open = true;
}

void PauseUI::Close() {
    RemoveChildren();
    // Without a parent the menu is not showing, and closing it must not lift a pause that it did
    // not make.
    if (GetParent()) {
        Dismiss();
        PauseGame(false);
    }
    m_open = false;
}

bool PauseUI::ProcessMessage(const InputMessage& /*message*/) {
    for (Button* button : {&m_menuButton, &m_resumeButton}) {
        // The menu button is asked first, so it wins if both were released.
        if (!button->TakeRelease()) continue;
        m_result = button->GetButtonType();
        Close();
        return true;
    }
    return false;
}

void PauseUI::Render(Renderer& renderer) {
    if (!m_open) return;
    // Halfway through, at 0.05 seconds, the title is at half strength and the dimming at 0.4.
    const float fade = GetClamped(m_clock / kFadeSeconds, 1);
    m_dim.SetOpacity(kDimOpacity * fade);
    m_dim.Render(renderer);
    m_title.SetFade(fade);
    m_title.Render(renderer);
}
