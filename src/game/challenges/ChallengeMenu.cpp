/*
 * Lists a location's challenges and keeps their texts and strikes in step with the game data and
 * the save. Opening builds the bars, `Frame` refreshes them and decides which are struck,
 * `Simulate` lengthens the strikes, and `Render` places everything from the area it was given.
 * `Frame` can also write the save, when a completed challenge is first shown. `Initialize` comes
 * first, as the bars are set up with its vertex buffer.
 */
#include "game/challenges/ChallengeMenu.h"

#include <algorithm>

#include "game/challenges/ChallengeLine.h"
#include "game/data/GameData.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr TRect<int> kTextBounds{0, 0, static_cast<int>(ChallengeMenu::kWidth), 32};
constexpr float kMaxTextWidth = ChallengeMenu::kWidth - 10;

/// The line heads for a little more than its full length, so that it gets there.
constexpr float kStrikeAim = 1.15f;
constexpr float kStrikeRate = 4;
constexpr float kStrikeOverhang = 16;
constexpr float kShortestStrike = 24;
constexpr float kStrikeHeight = 12;
/// From the line's top edge to the middle of its bar.
constexpr float kStrikeRise = 7;

// A text measured at 600 is scaled by 522/600 = 0.87 and recorded as 522 wide, which is the width
// the strike follows.
void FitText(ChallengeMenu::Bar& bar, const CString<wchar_t>& text) {
    bar.text.SetText(text);
    const float width = bar.text.GetTextWidth();
    bar.text.SetScale(width > kMaxTextWidth ? kMaxTextWidth / width : 1);
    bar.textWidth = std::min(width, kMaxTextWidth);
}

}  // namespace

void ChallengeMenu::Initialize(VertexBuffer* vb) {
    m_vb = vb;
    m_location = 0;
    m_markRewarded = true;
}

void ChallengeMenu::Open(UIElement* parent, int location, bool headerFrame) {
    m_location = location;
    SetUpSprite(m_header, m_vb, "challenge_header", kTopLeft);
    m_header.SetFrame(headerFrame ? 1 : 0);

    m_bars.RemoveAll();
    m_bars.EnsureCapacity(SaveState::kMaxChallenges);
    for (int i = 0; i < GameData::GetInstance()->GetChallengeCount(location); ++i) {
        AddBar();
        // A challenge rewarded earlier starts with its line at full length. One that is complete
        // but not yet rewarded starts at zero, and its line grows once `Frame` has struck it.
        if (!SaveState::GetInstance()->IsChallengeRewarded(location, i)) continue;
        m_bars.Last().struck = true;
        m_bars.Last().strikeProgress = 1;
    }

    if (m_bars.IsEmpty()) return;
    m_fade = 1;
    parent->AddChild(this);
}

void ChallengeMenu::Open(UIElement* parent) {
    Open(parent, GameData::GetInstance()->GetMaxSkinUnlocked(), false);
}

void ChallengeMenu::AddBar() {
    // Read before the push, which would otherwise put the bar one row too low.
    const int row = m_bars.GetCount();
    Bar& bar = m_bars.Push();
    SetUpSprite(bar.sprite, m_vb, "challenge_bar", kTopLeft);
    bar.sprite.SetColor(kOpaqueWhite);
    bar.sprite.SetSize({kWidth, bar.sprite.GetSize().y});
    SetUpChallengeLine(bar.strikeLine, m_vb);
    SetUpText(bar.text, m_vb, "challenge_font", TEXT_HCENTER | TEXT_VCENTER, kTextBounds);
    bar.offset = {0, kRowHeight * row, 0};
}

void ChallengeMenu::SetArea(const Vec3& left, const Vec3& right) {
    m_left = left;
    m_right = right;
}

void ChallengeMenu::Simulate(float dt) {
    for (Bar& bar : m_bars) {
        if (!bar.struck) continue;
        // Covers a share of the remaining distance each step: with `dt` 0.05 the progress goes
        // from 0 to 0.23, then 0.414. A long step can overshoot, which the clamp cuts back to 1.
        bar.strikeProgress += (kStrikeAim - bar.strikeProgress) * kStrikeRate * dt;
        Clamp(bar.strikeProgress, 0, 1);
    }
}

void ChallengeMenu::Frame() {
    const GameData& data = *GameData::GetInstance();
    for (int i = 0; i < data.GetChallengeCount(m_location); ++i) {
        // The count is read afresh each frame, so a challenge that appears while the list is open
        // gets its bar before it is indexed.
        if (i == m_bars.GetCount()) AddBar();
        FitText(m_bars[i], data.GetChallenge(m_location, i)->description);
        UpdateStrike(i);
    }
}

void ChallengeMenu::UpdateStrike(int challenge) {
    SaveState& save = *SaveState::GetInstance();
    const bool complete = save.IsChallengeComplete(m_location, challenge);
    // The rewarded test keeps the save from being written every frame. With marking off, the line
    // still grows, and will grow again the next time the list is opened.
    if (complete && m_markRewarded && !save.IsChallengeRewarded(m_location, challenge)) {
        save.ChallengeRewarded(m_location, challenge);
        SaveGameData();
    }

    Bar& bar = m_bars[challenge];
    // `struck` still holds the previous frame's answer here, so a challenge that has just been
    // completed starts from zero while a line already growing keeps its progress.
    if (!complete || !bar.struck) bar.strikeProgress = 0;
    bar.struck = complete;
}

void ChallengeMenu::Render(Renderer& renderer) {
    const Vec3 origin{(m_left.x + m_right.x - kWidth) / 2, m_left.y, 0};
    m_header.SetPos(origin - Vec3{0, kRowHeight, 0});
    m_header.SetOpacity(m_fade);
    m_header.Render(renderer);

    // Layer by layer, so that each is one draw.
    for (Bar& bar : m_bars) {
        bar.sprite.SetPos(origin + bar.offset);
        bar.sprite.SetOpacity(m_fade);
        bar.sprite.Render(renderer);
    }
    for (Bar& bar : m_bars) {
        bar.text.SetPos(origin + bar.offset);
        bar.text.SetFade(m_fade);
        bar.text.Render(renderer);
    }
    for (Bar& bar : m_bars) RenderStrike(bar, origin, renderer);
}

void ChallengeMenu::RenderStrike(Bar& bar, const Vec3& origin, Renderer& renderer) const {
    const float fullLength = bar.textWidth + kStrikeOverhang;
    const float length = fullLength * bar.strikeProgress;
    if (length <= kShortestStrike) return;

    // Placed by the full length, so the left end stays fixed while the line grows to the right. A
    // text 284 wide gives a full length of 300 and a start at 116, and nothing is drawn until the
    // progress passes 0.08.
    const Vec3 start{(kWidth - fullLength) / 2, bar.sprite.GetSize().y / 2 - kStrikeRise, 0};
    bar.strikeLine.SetPos(origin + bar.offset + start);
    bar.strikeLine.SetSize({length, kStrikeHeight});
    bar.strikeLine.SetOpacity(m_fade);
    bar.strikeLine.Render(renderer);
}
