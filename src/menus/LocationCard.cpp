#include "menus/LocationCard.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Format.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "menus/MenuArt.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec2 kScale{kLocationPictureScale, kLocationPictureScale};
/// Where the plate is on the texture of the location's picture.
constexpr TRect<int> kPlateSource{0, 606, 568, 89};
constexpr Vec3 kHeroOffset{196, -92, 0};

// From the picture's top-right corner.
constexpr Vec3 kPlateOffset{-6, 4, 0};
constexpr TRect<int> kScoreHeaderBounds{-480, 3, 256, 64};
constexpr TRect<int> kScoreBounds{-413, 23, 256, 64};
constexpr TRect<int> kCashHeaderBounds{-358, 3, 256, 64};
constexpr TRect<int> kCashBounds{-264, 23, 256, 64};
constexpr float kHeaderScale = 0.6f;
constexpr float kValueScale = 0.75f;

// Where the values' cells start on the plate, in its texture's pixels: the score's inside the
// plate's slanted left end, the cash's right of the divider.
constexpr int kScoreCellStart = 30;
constexpr int kCashCellStart = 300;
/// Kept clear between a cell's start and the glyphs' dark rim: as much as the score's digits
/// leave before the divider.
constexpr float kCellMargin = 5.5f;

/// How wide a value aligned to the right of `bounds` may be drawn, its rim included.
constexpr float GetCellWidth(const TRect<int>& bounds, int cellStart) {
    const float start =
        kPlateOffset.x - static_cast<float>(kPlateSource.width - cellStart) * kScale.x;
    return static_cast<float>(bounds.x + bounds.width) - start - kCellMargin;
}

constexpr float kScoreCellWidth = GetCellWidth(kScoreBounds, kScoreCellStart);
constexpr float kCashCellWidth = GetCellWidth(kCashBounds, kCashCellStart);

/// Draws a value at `kValueScale`, or smaller where its glyphs would be wider than `cellWidth`.
void FitInCell(TextBox& value, float cellWidth) {
    // The first glyph's rim reaches left of its pen, and shrinks with the rest.
    const float rim =
        value.GetFont() ? std::max(-value.GetGlyph(value.GetText()[0]).offsetX, 0.0f) : 0;
    const float width = static_cast<float>(value.GetTextWidth()) + rim;
    value.SetScale(width * kValueScale > cellWidth ? cellWidth / width : kValueScale);
}

/// A value scales about its box's top, so one drawn smaller is moved down onto the baseline that
/// the others keep at `kValueScale`.
Vec3 GetBaselineShift(const TextBox& value) {
    if (!value.GetFont()) return {};
    const float ascent = std::trunc(value.GetFont()->GetMetrics().ascent);
    return {0, ascent * (kValueScale - value.GetScale()), 0};
}

AnimationData GetPlatePicture() {
    AnimationData plate;
    plate.Initialize(GetSkin()->loc.texture, kPlateSource.x, kPlateSource.y, kPlateSource.width,
                     kPlateSource.height, 1, 1, 1);
    return plate;
}

}  // namespace

void LocationCard::Initialize(VertexBuffer* vb) {
    SetUpSprite(m_picture, vb, GetSkin()->loc, kBottomCenter);
    m_picture.SetScale(kScale);
    m_picture.SetPos(kPos);
    SetUpSprite(m_plate, vb, GetPlatePicture(), kTopRight);
    m_plate.SetScale(kScale);
    m_plate.SetPos(GetTopRight() + kPlateOffset);
    SetUpSprite(m_hero, vb, AnimationData());
    StickPortrait(m_hero, kPos + kHeroOffset);

    const auto setUp = [vb](TextBox& box, const TRect<int>& bounds, float scale,
                            const CString<wchar_t>& text) {
        SetUpText(box, vb, "white_text_38", TEXT_RIGHT | TEXT_TOP, bounds, text.GetString());
        box.SetScale(scale);
    };
    FormatNumberW(SaveState::GetInstance()->GetStatData()->lastScore, m_number, L",");
    setUp(m_scoreHeader, kScoreHeaderBounds, kHeaderScale, GetGameString(L"LastScoreHeader"));
    setUp(m_score, kScoreBounds, kValueScale, m_number);
    FitInCell(m_score, kScoreCellWidth);
    setUp(m_cashHeader, kCashHeaderBounds, kHeaderScale, GetGameString(L"CashHeader"));
    setUp(m_cash, kCashBounds, kValueScale, {});
}

Vec3 LocationCard::GetTopRight() const {
    const Vec2 size = m_picture.GetSize() * kLocationPictureScale;
    return kPos + Vec3{size.x / 2, -size.y, 0};
}

void LocationCard::RenderPictures(Renderer& renderer) {
    // Taken afresh, because the lists change the choice while the menu is up.
    m_picture.SetAnimation(GetSkin()->loc);
    m_plate.SetAnimation(GetPlatePicture());
    m_hero.SetAnimation(GetHeroPortrait(GameData::GetInstance()->GetSelectedHero()));
    for (Sprite* sprite : {&m_picture, &m_plate, &m_hero}) sprite->Render(renderer);
}

void LocationCard::RenderTexts(Renderer& renderer) {
    const int cash = std::max(SaveState::GetInstance()->GetUserData()->cash, 0);
    FormatNumberW(cash, m_number, L",");
    if (cash > 0) m_number.Insert(0, L"$");
    m_cash.SetText(m_number);
    FitInCell(m_cash, kCashCellWidth);

    for (TextBox* header : {&m_cashHeader, &m_scoreHeader}) header->SetPos(GetTopRight());
    for (TextBox* value : {&m_cash, &m_score}) {
        value->SetPos(GetTopRight() + GetBaselineShift(*value));
    }
    for (TextBox* text : {&m_cashHeader, &m_cash, &m_scoreHeader, &m_score}) text->Render(renderer);
}
