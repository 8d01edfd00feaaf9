/*
 * Runs a row of links through a small state machine and draws them as one centred line.
 * `Initialize` has to come before `AddLink`, which needs the vertex buffer and measures each link
 * for the later layout. `ActivateLink` sets the states from an index, `Complete` and `Kill` move
 * the open links to an ending, and `Simulate` turns a link back to `Ahead` once it has faded out.
 * When no link is in another state, the line goes inactive.
 */
#include "game/challenges/ChainMsg.h"

#include <algorithm>
#include <cmath>

#include "game/challenges/ChallengeLine.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

using State = ChainMsg::Link::State;

constexpr int kUsualLinks = 8;
constexpr uint32_t kBrokenColor = 0xFFFF0000;
constexpr TRect<int> kTextBounds{-256, -32, 512, 64};
constexpr float kMaxWidth = 480;
constexpr float kGap = 16;
constexpr float kRaisedScale = 1.1f;

constexpr float kFadeInRate = 2;
constexpr float kBrokenGrowth = 0.15f;
constexpr float kCompletedGrowth = 0.05f;
constexpr float kCompletedHold = 1;

constexpr float kRockRate = 4 * kPi;
constexpr float kRockAngle = 0.08726647f;  // 5 degrees

constexpr float kStrikeLength = 1.2f;  ///< In widths of the line.
constexpr float kStrikeHeight = 14;
constexpr float kStrikeRise = 8;
constexpr float kStrikeSeconds = 0.2f;

void SetUpLinkText(TextBox& box, VertexBuffer* vb, const wchar_t* text) {
    SetUpText(box, vb, "white_text_38", TEXT_HCENTER | TEXT_VCENTER, kTextBounds, text);
    box.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    box.Reserve(box.GetText().GetLength());
}

// An open link fades in within half a second. A broken one loses its fade at 1 per second from
// wherever it stood. A completed one takes its fade from the clock: the clamp holds it at 1 for
// the first second, and it reaches 0 at two.
void Advance(ChainMsg::Link& link, float dt) {
    link.clock += dt;
    if (link.IsOpen()) {
        link.fade += kFadeInRate * dt;
    } else if (link.state == State::Broken) {
        link.fade -= dt;
        link.scale += kBrokenGrowth * dt;
    } else {
        link.fade = 1 - (link.clock - kCompletedHold);
        link.scale += kCompletedGrowth * dt;
    }
    // Tested before the clamp, which would hide a fade below zero.
    if (link.fade < 0) link.state = State::Ahead;
    Clamp(link.fade, 0, 1);
}

}  // namespace

void ChainMsg::Link::Enter(State next, float startScale) {
    state = next;
    scale = startScale;
    // The rocking, the hold and the strike are timed from the moment a state is entered. A landed
    // link uses no clock of its own, so it is left running.
    if (next != State::Landed) clock = 0;
}

void ChainMsg::Link::SetColor(uint32_t color) {
    plus.SetTextColor(color);
    name.SetTextColor(color);
}

void ChainMsg::Initialize(VertexBuffer* vb) {
    m_vb = vb;
    SetUpChallengeLine(m_strike, vb);
    Reset();
}

void ChainMsg::Reset() {
    m_links.Purge();
    m_links.EnsureCapacity(kUsualLinks);
    SetActive(false);
}

void ChainMsg::AddLink(const wchar_t* text, int count) {
    Link& link = m_links.Push();
    link.text = text;
    link.count = count;
    SetUpLinkText(link.plus, m_vb, L"+");
    SetUpLinkText(link.name, m_vb, text);
    link.plusWidth = link.plus.GetTextWidth();

    // Measured with the counter full, such as "3/3", so that the slot keeps its width while the
    // value climbs. The buffer is reserved for that longer text too, before the plain name is put
    // back.
    ShowCounter(link, count);
    link.nameWidth = link.name.GetTextWidth();
    link.name.Reserve(link.name.GetText().GetLength());
    link.name.SetText(text);
}

void ChainMsg::ShowCounter(Link& link, int value) {
    if (link.count < 2) return;
    m_scratch.Format(L"%ls %d/%d", link.text.GetString(), value, link.count);
    link.name.SetText(m_scratch);
}

// With index 1 of three links, the first is landed and enlarged, the second current and the third
// ahead; the first two are yellow. The fade is not touched, so a line that already shows does not
// fade in again.
void ChainMsg::ActivateLink(int index, int value) {
    for (int i = 0; i < m_links.GetCount(); ++i) {
        Link& link = m_links[i];
        link.value = value;
        link.SetColor(i <= index ? kLandedColor : kOpaqueWhite);
        if (i < index) {
            link.Enter(State::Landed, kRaisedScale);
        } else {
            link.Enter(i == index ? State::Current : State::Ahead, 1);
        }
    }
    SetActive(true);
}

void ChainMsg::Complete() {
    if (!IsActive()) return;
    for (Link& link : m_links) {
        // A link that is already ending keeps its clock, so a second call does not restart the
        // ending.
        if (!link.IsOpen()) continue;
        link.SetColor(kLandedColor);
        link.Enter(State::Completed, kRaisedScale);
    }
}

void ChainMsg::Kill() {
    if (!IsActive()) return;
    for (Link& link : m_links) {
        if (!link.IsOpen()) continue;
        // Links already landed stay yellow, so red marks the tricks that were not reached. A line
        // of one link turns red even though that link is current.
        if (link.state == State::Ahead || m_links.GetCount() == 1) link.SetColor(kBrokenColor);
        link.Enter(State::Broken, kRaisedScale);
    }
}

void ChainMsg::Simulate(float dt) {
    for (Link& link : m_links) Advance(link, dt);
    SetActive(std::any_of(m_links.begin(), m_links.end(),
                          [](const Link& link) { return link.state != State::Ahead; }));
}

float ChainMsg::GetFullWidth() const {
    float width = 0;
    for (const Link& link : m_links) {
        if (&link != m_links.begin()) width += kGap + link.plusWidth + kGap;
        width += link.nameWidth;
    }
    return width;
}

void ChainMsg::Render(Renderer& renderer) {
    // A first link that is ahead has either faded out or not been activated yet.
    if (!IsActive() || m_links.IsEmpty() || m_links[0].state == State::Ahead) return;

    const float fullWidth = GetFullWidth();
    const float width = std::min(fullWidth, kMaxWidth);
    const float shrink = fullWidth > kMaxWidth ? kMaxWidth / fullWidth : 1;

    Vec3 cursor = m_pos - kAxisX * (width / 2);
    // Gives the middle of the next slot and moves the cursor past it, so it must be called once
    // for each piece, in drawing order.
    const auto takeSlot = [&](float slotWidth) {
        const Vec3 center = cursor + kAxisX * (slotWidth * shrink / 2);
        cursor.x += slotWidth * shrink + kGap;
        return center;
    };
    for (Link& link : m_links) {
        if (&link != m_links.begin()) {
            link.plus.SetPos(takeSlot(link.plusWidth));
            link.plus.SetFade(link.fade);
            link.plus.SetScale(shrink);
            link.plus.Render(renderer);
        }
        RenderName(link, takeSlot(link.nameWidth), shrink, renderer);
    }
    RenderStrike(width, renderer);
}

void ChainMsg::RenderName(Link& link, const Vec3& center, float shrink, Renderer& renderer) {
    Transform placement;
    if (link.state == State::Current) {
        // Two full swings a second, starting upright because entering the state zeroes the clock.
        placement.RotateZ(std::sin(link.clock * kRockRate) * kRockAngle);
    }
    placement.SetTranslation(center);

    ShowCounter(link, link.value);
    link.name.SetTransform(placement);
    link.name.SetFade(link.fade);
    link.name.SetScale(shrink * link.scale);
    link.name.Render(renderer);
}

void ChainMsg::RenderStrike(float lineWidth, Renderer& renderer) {
    const Link& first = m_links[0];
    if (first.state != State::Completed) return;

    const float length = lineWidth * kStrikeLength;
    m_strike.SetSize({length * GetClamped(first.clock / kStrikeSeconds, 1), kStrikeHeight});
    m_strike.SetOpacity(first.fade);
    m_strike.SetPos(m_pos - Vec3{length / 2, kStrikeRise, 0});
    m_strike.Render(renderer);
}
