/*
 * Shows one caption at a time: the degrees turned so far in an air, or a trick's name with its
 * points. `CountTurns` and `Announce` set the texts and call `Pop`, which places them and sets the
 * clock of `m_pop` back to 0. `Render` takes the size and the end of the caption from that clock,
 * so `Simulate` has to keep it going.
 */
#include "game/round/TrickCaption.h"

#include "game/data/GameStrings.h"
#include "game/round/RoundText.h"
#include "game/skater/Skater3.h"

using namespace QLX;

namespace {

constexpr int kDegreesPerTurn = 360;
constexpr int kWidestSpin = 5 * kDegreesPerTurn;
constexpr TRect<int> kNameBounds{-512, -32, 1024, 64};

// From the rider, towards the middle of the screen.
constexpr float kTurnsInset = 80;
constexpr float kTrickInset = 48;
constexpr float kDropWhenHigh = 80;
constexpr float kRiseWhenLow = 96;
constexpr float kFakieRise = 48;

constexpr float kTilt = -0.07f * kPi;
constexpr float kStraightenSeconds = 0.75f;
constexpr float kStraightenDelay = 0.15f;

constexpr float kScale = 0.75f;
constexpr float kShownSeconds = 2;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kPointsGap = 10;
constexpr float kPointsScale = 0.85f;

const CString<wchar_t>& GetTrickName(TrickKind kind, bool back, int spin) {
    // The number has to be in place before the name is fetched, so that a name that mentions it
    // gets this spin.
    GameStrings::GetInstance()->SetNumber(L"SpinCount", spin);
    return GetGameString(GetTrickNameId(kind, back));
}

}  // namespace

void TrickCaption::Initialize(VertexBuffer* vb) {
    SetUpRoundText(m_name, vb, "white_text_38", kNameBounds,
                   TEXT_WRAP | TEXT_HCENTER | TEXT_VCENTER);
    m_name.SetShader(SHADER_TEXTURE_MOD_DIFFUSE);
    SetUpRoundText(m_points, vb, "white_text_38");
    m_text.Reserve(kLongestRoundText);
    SetTextPop(m_pop);
    m_straighten = Parametric::Approach(1);

    // A rehearsal, after which everything that a caption goes through has the room it needs.
    for (const TrickKind kind : kTrickKinds) {
        for (const bool back : {false, true}) m_name.SetText(GetTrickName(kind, back, kWidestSpin));
    }
    Pop({}, {}, kOpaqueWhite);
    // Puts the clock at the end, so that the rehearsed caption is not drawn.
    m_pop.SetTime(kShownSeconds);
}

void TrickCaption::CountTurns(const Skater3& rider) {
    // Clearing the count here makes the first turn of the next air count as a change again.
    if (rider.IsLanded() || rider.IsNailed()) {
        m_countedTurns = 0;
        return;
    }
    // Without this check each step would start the pop afresh. Going from one turn to two shows
    // 720 degrees.
    if (rider.GetTurns() <= 0 || rider.GetTurns() == m_countedTurns) return;

    m_countedTurns = rider.GetTurns();
    m_name.SetText(GetTrickName(TrickKind::Spin, false, m_countedTurns * kDegreesPerTurn));
    m_points.SetText(L"");
    Pop(rider.GetPos(), {-kTurnsInset, 0, 0}, kOpaqueWhite);
}

std::optional<TrickLink> TrickCaption::Announce(Skater3& rider) {
    std::optional<TrickLink> latest;
    for (const TrickKind kind : kTrickKinds) {
        // The loop goes on after a hit, so that the points of each kind are taken in this step.
        const int points = rider.TakeTrickPoints(kind);
        if (points <= 0) continue;
        latest = {.type = kind,
                  .back = rider.IsFakie(),
                  .perfect = rider.IsPerfect(),
                  .spin = rider.GetTurns() * kDegreesPerTurn};
        ShowTrick(*latest, points, rider.GetPos());
    }
    return latest;
}

void TrickCaption::ShowTrick(const TrickLink& trick, int points, const Vec3& rider) {
    m_text.Clear();
    for (const wchar_t c : GetTrickName(trick.type, trick.back, trick.spin)) {
        // The caption's name goes on one line unless it wraps: "A\r\nB" becomes "A B".
        if (c != L'\r') m_text += c == L'\n' ? L' ' : c;
    }
    m_name.SetText(m_text);
    m_text.Format(L"+%d", points);
    m_points.SetText(m_text);

    const bool fakie = trick.type == TrickKind::Fakie;
    Pop(rider, fakie ? Vec3{0, -kFakieRise, 0} : Vec3{-kTrickInset, 0, 0}, ChainMsg::kLandedColor);
}

/// `offset` is for a rider on the right, and is mirrored for one on the left.
void TrickCaption::Pop(const Vec3& rider, Vec3 offset, uint32_t color) {
    // For a rider on the left, an inset of -48 becomes 48 and again points to the middle.
    const float side = SignOf(rider.x);
    offset.x *= side;
    // `y` grows downwards: in the upper half the caption goes 80 below the rider, otherwise 96
    // above, or 144 for a fakie.
    offset.y += rider.y < 0 ? kDropWhenHigh : -kRiseWhenLow;
    m_name.SetPos(rider + offset);
    m_name.SetTextColor(color);

    // The tilt depends on the side and is set each time; the scaling from `SetTextPop` stays.
    m_pop.SetAngle({0, 0, kTilt * side}, {}, m_straighten, kStraightenSeconds, kStraightenDelay);
    m_pop.SetTime(0);
}

void TrickCaption::Render(Renderer& renderer) {
    // In the last 0.15 seconds the caption shrinks away: with 0.075 left, its scale is halved.
    const float secondsLeft = kShownSeconds - m_pop.GetTime();
    if (secondsLeft <= 0) return;
    PoseText(m_name, m_pop, kScale * GetClamped(secondsLeft / kShrinkSeconds, 1));

    m_points.SetPos(m_name.GetPos() + kAxisY * (m_name.GetTextHeight() / 2.0f + kPointsGap));
    // The row's length is the name's current scale whatever its tilt, so the points shrink along
    // without being turned. `PoseText` has to come first.
    m_points.SetScale(kPointsScale * VecLength(m_name.GetTransform().GetRow(0)));
    m_points.Render(renderer);
    m_name.Render(renderer);
}
