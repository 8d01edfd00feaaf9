/*
 * Films the end of the round and hands the GIF to the platform for sharing. `Share` hides the
 * buttons and the flash, `FilmReplay` poses, draws and grabs one moment after another, and `Share`
 * then brings the buttons back under a fresh flash. All this happens within one call.
 */
#include <optional>

#include "framework/core/Format.h"
#include "framework/core/Math.h"
#include "framework/core/Unicode.h"
#include "framework/graphics/Display.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Renderer.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/round/ReplayFraming.h"
#include "game/round/RoundLog.h"
#include "game/round/ShareGif.h"
#include "game/round/ShareView.h"
#include "game/round/SummaryUI.h"
#include "shell/scene/AppLayer.h"

using namespace QLX;

namespace {

constexpr int kFrames = 60;
constexpr float kSecondsBetweenFrames = 0.05f;
constexpr int kIndicesPerFrame = 32768;
constexpr float kLogoMargin = 6;
constexpr int kShutterSound = 1108;

// Called even when no GIF could be written; `imagePath` is then empty and is passed on as it is.
void HandToPlatform(const CString<wchar_t>& score, const CString<char>& imagePath) {
    CString<char> message;
    message.Format("%s points in #VertiganHero\nGrab it here %s", Narrow(score).GetString(),
                   Narrow(GetGameString(L"Share_URL")).GetString());
    GetAppLayer()->Share("Vertigan Hero", message, "", imagePath);
    GetAppLayer()->PlaySystemSound(kShutterSound);
}

}  // namespace

void SummaryUI::Share() {
    SaveState& save = *SaveState::GetInstance();
    LogShare();
    // Counted and saved before the filming, so the share stays counted even if the GIF fails.
    save.EditUserData([](UserData& user) { AddSaturated(user.shareCount, 1); });
    SaveGameData();

    CString<wchar_t> score;
    FormatNumberW(save.GetRoundData()->score, score, L",");
    m_score.SetText(score);
    SetButtonOpacity(0);
    // The flash of an earlier share may still be fading, and would whiten the frames.
    RemoveRender(&m_flash);

    InitShareBox();
    HandToPlatform(score, FilmReplay());
    InitSummaryBox();

    SetButtonOpacity(1);
    m_flash.SetOpacity(1);
    AddRenderFront(&m_flash);
}

void SummaryUI::SetButtonOpacity(float opacity) {
    m_shareButton.SetOpacity(opacity);
    m_playButton.SetOpacity(opacity);
}

CString<char> SummaryUI::FilmReplay() {
    Renderer renderer(kIndicesPerFrame);
    renderer.SetTransform(TRANSFORM_PROJECTION, g_projT);
    // Turns the square's side from pixels into units of the scene. If the screen is 640 units and
    // 1536 pixels wide, a side of 1152 pixels gives 320 * 1152 / 1536 = 240.
    const float halfSide = m_screen.Width() / 2 * GetGrabSide() / GetDisplayWidth();

    ShareGif gif(kFrames);
    std::optional<Surface> grabbed;
    // Runs from 59 * 0.05 = 2.95 seconds before the end down to 0.
    for (int framesLeft = kFrames - 1; framesLeft >= 0; --framesLeft) {
        m_view->PrepareView(framesLeft * kSecondsBetweenFrames);
        RenderGifFrame(renderer, halfSide);
        // The device draws this frame while the one before it is encoded.
        Graphics::Ref().Flush();
        if (grabbed) gif.Add(*grabbed);
        grabbed = GrabGifFrame();
    }
    // The loop adds each frame one pass late, so the last is still waiting here. It makes up the
    // number promised to `ShareGif`.
    gif.Add(*grabbed);
    return gif.Write();
}

void SummaryUI::RenderGifFrame(Renderer& renderer, float halfSide) {
    const float y = KeepSquareOnScreen(m_view->GetSkaterPos().y, halfSide, m_screen);
    renderer.SetTransform(TRANSFORM_VIEW, GetViewCenteredOn(y, 1));
    m_view->RenderView(renderer);

    // `y` grows downwards, so this is the upper edge of the square.
    const float top = y - halfSide;
    m_logo.SetPos({0, top + kLogoMargin, 0});
    m_logo.Render(renderer);
    m_score.SetPos(0, top + m_logo.GetSize().y);
    m_score.Render(renderer);

    RenderAll(renderer);
    renderer.Render();
}
