/*
 * Lays out the player's best values as a column of captions, numbers and spacers inside a scroll
 * panel. Initialize measures and places the elements once, relative to the content's corner. Frame
 * then adds the scroll offset and finds which of them are in view, and Render draws just those, so
 * Frame has to run before anything appears.
 */
#include "menus/Statistics.h"

#include "framework/core/Format.h"
#include "framework/resources/Resources.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

struct Statistic {
    const wchar_t* captionId;
    int32_t StatData::*value;
};

// The rows appear in this order, each caption above the value it is paired with.
constexpr Statistic kStatistics[] = {
    {L"StatBestScore", &StatData::bestScore},
    {L"StatBestCash", &StatData::mostCash},
    {L"StatBestPerfectCount", &StatData::mostPerfects},
    {L"StatBestPerfectChain", &StatData::bestPerfectStreak},
    {L"StatMostFlips", &StatData::mostTurns},
    {L"StatBestInverts", &StatData::mostPlants},
    {L"StatBestQuick", &StatData::mostQuicks},
    {L"StatBestGrind", &StatData::mostGrinds},
    {L"StatBestSlide", &StatData::mostFakies},
};

// Each statistic takes two texts, and all but the first a spacer: 2 + 8 * 3 = 26 elements for the
// nine above.
constexpr int kElementCapacity = 64;
constexpr TRect<int> kTextBounds{-256, 0, 512, 80};
constexpr float kTopMargin = 48;
constexpr float kCaptionGap = 8;
constexpr float kSpacerMargin = 16;
constexpr float kSpacerHeight = 38;
constexpr float kBottomMargin = 64;

}  // namespace

RenderNode& Statistics::Element::GetDrawable() {
    if (isText) return text;
    return sprite;
}

void Statistics::Initialize(VertexBuffer* vb, const Vec3& position, float width, float height) {
    InitializePanel(vb, position, width, height);
    m_elements.RemoveAll();
    m_elements.EnsureCapacity(kElementCapacity);

    // A copy, so later changes show only after another Initialize.
    const StatData stats = *SaveState::GetInstance()->GetStatData();
    const AnimationData spacer = GetAnimResource("spacer");
    CString<wchar_t> value;
    // x is the middle of the panel, because the texts are centred on their position.
    Vec3 pen{width / 2, kTopMargin, 0};
    for (const Statistic& statistic : kStatistics) {
        if (!m_elements.IsEmpty()) {
            // The spacer hangs by its top left corner, so it is moved left by half its width. Its
            // margin is part of kSpacerHeight: with the pen at 146 it stands at 162, and the next
            // caption at 184.
            InitElement(spacer, pen + Vec3{-spacer.GetSize().x / 2, kSpacerMargin, 0},
                        m_elements.Push());
            pen.y += kSpacerHeight;
        }
        pen.y += AddText("white_text_38", GetGameString(statistic.captionId), pen) + kCaptionGap;
        FormatNumberW(stats.*statistic.value, value, L",");
        pen.y += AddText("white_text_74", value, pen);
    }
    // The scroll range depends on this, so it is set once the pen has passed the last value.
    SetContentHeight(pen.y + kBottomMargin);
}

int Statistics::AddText(const char* font, const CString<wchar_t>& text, const Vec3& position) {
    Element& element = m_elements.Push();
    InitElement(FindResource<Font>(font), TEXT_HCENTER | TEXT_TOP, kTextBounds, text, position,
                element);
    // The height is measured from the laid-out text, so the next element follows the font in use.
    return element.height;
}

void Statistics::InitElement(const Font* font, unsigned format, const TRect<int>& bounds,
                             const CString<wchar_t>& text, const Vec3& position, Element& element) {
    element.text.SetFont(font);
    element.text.SetFormat(format);
    element.text.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    element.text.Reserve(text.GetLength());
    element.text.SetText(text);
    element.isText = true;
    element.position = position;
    // Measured last, since the size depends on the font, format, bounds and text set above.
    element.width = element.text.GetTextWidth();
    element.height = element.text.GetTextHeight();
    element.visible = false;
}

void Statistics::InitElement(const AnimationData& picture, const Vec3& position, Element& element) {
    // It gets no vertex buffer yet; Frame supplies one when the element comes into view.
    SetUpSprite(element.sprite, nullptr, picture, kTopLeft);
    element.isText = false;
    element.position = position;
    element.width = picture.width;
    element.height = picture.height;
    element.visible = false;
}

void Statistics::Frame() {
    // The offset is 0 or negative in the normal range, so scrolling on lifts the content: a corner
    // at 100 with offset -40 puts an element at 48 on y 108.
    const Vec3 corner = GetPosition() + kAxisY * GetScrollOffset();
    for (Element& element : m_elements) {
        const Vec3 pos = corner + element.position;
        element.visible = IsInView(pos.y, element.height);
        // Elements out of view are left without a vertex buffer, and Render skips them by the same
        // flag.
        VertexBuffer* vb = element.visible ? GetVertexBuffer() : nullptr;
        element.sprite.SetVertexBuffer(vb);
        element.sprite.SetPos(pos);
        element.text.SetVertexBuffer(vb);
        element.text.SetPos(pos);
    }
}

void Statistics::Render(Renderer& renderer) {
    BeginContent(renderer, GetOpacity());
    for (Element& element : m_elements) {
        if (!element.visible) continue;
        element.sprite.SetOpacity(GetOpacity());
        element.text.SetFade(GetOpacity());
        element.GetDrawable().Render(renderer);
    }
    EndContent(renderer);
    // Drawn after EndContent, so that the masks do not cut off the edges and the bar.
    RenderFrame(renderer, GetOpacity());
}
