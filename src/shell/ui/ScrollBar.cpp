/*
 * Draws a track and a thumb beside a list and works out the thumb's length and place anew for each
 * drawing. The owner supplies the bounds, the range and the scroll position; GetThumb turns those
 * into a rectangle, and Render draws nothing when there is none. Simulate moves only the thumb's
 * fade and the clock behind HasMoved.
 */
#include "shell/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr int kTrackFrame = 0;
constexpr int kThumbFrame = 1;
constexpr float kMinThumbLength = 128;
constexpr float kThumbFadeRate = 6;
constexpr float kMovedSeconds = 1;

}  // namespace

void ScrollBar::Initialize(VertexBuffer* vb) {
    AnimationData picture = GetAnimResource("scroll_bar");
    picture.InitFrames(2, 2, 1);
    m_track.Initialize(vb, picture.GetFrameAnim(kTrackFrame));
    m_thumb.Initialize(vb, picture.GetFrameAnim(kThumbFrame));

    SetRange(0, 0);
    m_position = 0;
    m_moved = false;
    m_movedClock = 0;
    m_opacity = 1;
    m_thumbFade = 0;
}

void ScrollBar::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
}

void ScrollBar::SetScrollPos(float position) {
    // Only a change of the whole part counts, so 3.2 to 3.9 is no move but 3.9 to 4.0 is one. Each
    // such change restarts the clock.
    if (std::trunc(position) != std::trunc(m_position)) {
        m_moved = true;
        m_movedClock = 0;
    }
    m_position = position;
}

void ScrollBar::Simulate(float dt) {
    // Closes a share of the remaining gap in each step: with a dt of 0.01, 6% of it.
    m_thumbFade += (1 - m_thumbFade) * kThumbFadeRate * dt;
    m_movedClock += dt;
    if (m_moved && m_movedClock > kMovedSeconds) {
        m_moved = false;
        m_movedClock = 0;
    }
}

std::optional<TRect<float>> ScrollBar::GetThumb() const {
    const float height = m_bounds.height;
    const float lastPosition = m_max - height;
    if (m_min >= lastPosition) return std::nullopt;

    // Pulling the list past an end squeezes the thumb against that end.
    const float position = std::clamp(m_position, m_min, lastPosition);
    const float overscroll = std::abs(m_position - position);
    // With a height of 400, a range of 0 to 1000 and a position of 300, the length is 160000 /
    // 1000 = 160. Pulled to -250, it is 160000 / 1250 = 128.
    float length = height * height / (m_max - m_min + overscroll);
    if (length < kMinThumbLength) {
        length = kMinThumbLength;
    } else if (length >= height) {
        return std::nullopt;
    }
    // The early return above keeps the divisor positive. In the same example the last position is
    // 600, so the top is 300 / 600 * 240 = 120.
    const float top = (position - m_min) / (lastPosition - m_min) * (height - length);
    return TRect<float>{m_bounds.x, m_bounds.y + top, m_bounds.width, length};
}

void ScrollBar::Render(Renderer& renderer) {
    const auto thumb = GetThumb();
    if (!thumb) return;
    m_track.Set({m_bounds.x, m_bounds.y, 0}, {m_bounds.width, m_bounds.height}, m_opacity);
    m_track.Render(renderer);
    m_thumb.Set({thumb->x, thumb->y, 0}, {thumb->width, thumb->height}, m_opacity * m_thumbFade);
    m_thumb.Render(renderer);
}

void ScrollBar::Bar::Initialize(VertexBuffer* vb, AnimationData picture) {
    const int count = static_cast<int>(pieces.size());
    picture.InitFrames(count, 1, count);
    for (int i = 0; i < count; ++i) {
        SetUpSprite(pieces[i], vb, picture, kTopLeft);
        pieces[i].SetFrame(i);
    }
}

void ScrollBar::Bar::Set(const Vec3& pos, const Vec2& size, float opacity) {
    const float cap = pieces[0].GetAnimation().height;
    // The caps keep the height of their picture and the middle takes the rest: 20, 120 and 20 for
    // a bar of 160.
    const std::array heights{cap, size.y - 2 * cap, cap};
    Vec3 corner = pos;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].SetPos(corner);
        pieces[i].SetSize({size.x, heights[i]});
        pieces[i].SetOpacity(opacity);
        corner.y += heights[i];
    }
}

void ScrollBar::Bar::Render(Renderer& renderer) {
    for (Sprite& piece : pieces) piece.Render(renderer);
}
