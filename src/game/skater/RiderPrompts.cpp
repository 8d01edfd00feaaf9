/*
 * Sets up and draws the texts and signs around the rider, timed by two clocks that `Simulate`
 * advances. A rating is visible while its age is below a limit, so showing and hiding it just set
 * that age. `Initialize` must come first, since later hints reuse its vertex buffer.
 */
#include "game/skater/RiderPrompts.h"

#include <algorithm>

#include "game/data/GameStrings.h"
#include "game/skater/VertData.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr float kExclaimHeight = 80;

constexpr TRect<int> kRatingBounds{-128, -32, 256, 64};
constexpr int kRatingLength = 24;
constexpr float kRatingScale = 0.75f;
constexpr float kRatingInset = 40;
constexpr float kRatingHeight = 48;
constexpr float kHighestRating = -490;
constexpr float kRatingTime = 1.5f;
/// It changes between bright and dim so many times in so many seconds.
constexpr float kRatingBlinks = 32;
constexpr float kRatingBlinkTime = 3;
constexpr float kRatingDimmed = 0.3f;

constexpr Vec3 kHandAboveFloor{0, -224, 0};
constexpr TRect<int> kHintBounds{-200, -72, 400, 64};
constexpr float kHintBelowHandTop = 38;

}  // namespace

void RiderPrompts::Initialize(VertexBuffer* vb) {
    m_vb = vb;
    SetUpSprite(m_exclaim, vb, "exclaim", kBottomCenter);

    SetUpText(m_rating, vb, "white_text_38", TEXT_HCENTER | TEXT_VCENTER, kRatingBounds);
    m_rating.Reserve(kRatingLength);
    m_rating.SetScale(kRatingScale);
    // An age of 0 would count as a rating that has just been shown.
    HideRating();

    const Vec3 handPos = g_vg.bottomCenter + kHandAboveFloor;
    m_hand.Initialize(vb, handPos);
    // Half the hand's height leads up to its top, and 38 leads down again. The box's bottom edge
    // lies 8 above this point, so the text ends 30 below the hand's top.
    m_hint.SetPos(handPos + kAxisY * (kHintBelowHandTop - m_hand.GetHeight() / 2));
    SetHint("white_text_74", L"TutorialTap");
    m_hintClock = 0;
}

void RiderPrompts::SetTrickHint(int tutorial) {
    CString<wchar_t> id;
    id.Format(L"TrickTutorial%d", tutorial);
    SetHint("white_text_38", id.GetString());
}

void RiderPrompts::SetHint(const char* font, const wchar_t* textId) {
    // The two kinds of hint differ in font, so the whole box is set up again and not just its
    // text.
    SetUpText(m_hint, m_vb, font, TEXT_WRAP | TEXT_BOTTOM | TEXT_HCENTER, kHintBounds,
              GetGameString(textId).GetString());
}

void RiderPrompts::Simulate(float dt) {
    m_ratingAge += dt;
    m_hintClock += dt;
}

void RiderPrompts::ShowRating(const wchar_t* textId) {
    m_rating.SetText(GetGameString(textId).GetString());
    m_ratingAge = 0;
}

void RiderPrompts::HideRating() {
    m_ratingAge = kRatingTime;
}

void RiderPrompts::PlaceRating(const Vec3& rider) {
    // A rider at x 300 has his rating at 260, one at -300 at -260. Up is negative, so the maximum
    // stops the text from rising above -490.
    m_rating.SetPos(Vec3{rider.x - kRatingInset * SignOf(rider.x),
                         std::max(rider.y - kRatingHeight, kHighestRating), rider.z});
}

void RiderPrompts::RenderExclaim(Renderer& renderer, const Transform& rider) {
    // Row 1 is the rider's own downward axis, so the mark stays over his head when he leans.
    m_exclaim.SetPos(rider.GetTranslation() - kExclaimHeight * rider.GetRow(1));
    m_exclaim.Render(renderer);
}

void RiderPrompts::RenderRating(Renderer& renderer) {
    if (m_ratingAge >= kRatingTime) return;
    // Each phase lasts 3 / 32, or about 0.09 seconds. The rating starts bright and goes through 16
    // phases before it disappears.
    const bool dimmed = static_cast<int>(m_ratingAge / kRatingBlinkTime * kRatingBlinks) % 2 == 1;
    m_rating.SetFade(dimmed ? kRatingDimmed : 1);
    m_rating.Render(renderer);
}

void RiderPrompts::RenderHint(Renderer& renderer) {
    m_hand.Render(renderer, m_hintClock);
    m_hint.Render(renderer);
}
