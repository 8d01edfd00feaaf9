/*
 * Replays the last seconds in a square that pops up after a crash. One clock runs it all: it
 * starts below zero for the delay, then passes through the pop, the replay and a hold on the last
 * moment. The caller asks CueMoment which moment to pose before it calls Render, which draws the
 * frame, an unseen mask around the square and then the scene through the hole.
 */
#include "game/round/ReplayInset.h"

#include <array>

#include "framework/graphics/Renderer.h"
#include "game/round/ReplayFraming.h"
#include "game/round/ShareView.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr Vec3 kInsetCenter{0, -128, 0};
constexpr float kSide = 292;

constexpr float kDelay = 1.5f;
constexpr float kPopSeconds = 0.5f;
constexpr float kReplaySeconds = 3;
constexpr float kHoldSeconds = 0.5f;

/// A little nearer than the scene, which it hides without being seen.
constexpr float kMaskZ = -5;
constexpr uint32_t kMaskColor = 0x00FF0000;
/// Clockwise from the top left: a corner of the screen, then that of the square.
constexpr int kMaskVertices = 8;
constexpr int kMaskTriangles = 8;
// Even indices lie on the screen's edge and odd ones on the square's. Two triangles fill each side
// of the ring, and the last side wraps round to 0 and 1.
constexpr std::array kMaskIndices{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5,
                                  4, 6, 5, 5, 6, 7, 6, 0, 7, 7, 0, 1};
constexpr std::array<Vec2, 4> kCornerSigns{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

Vertex MaskCorner(const Vec3& center, const Vec2& size, const Vec2& sign) {
    return {.position = {center.x + sign.x * size.x / 2, center.y + sign.y * size.y / 2, kMaskZ},
            .color = MapRGB(kMaskColor)};
}

}  // namespace

void ReplayInset::Initialize(VertexBuffer* vb, const ScreenBounds& screen) {
    SetUpSprite(m_frame, vb, "gif_frame");
    m_frame.SetPos(kInsetCenter);
    m_mask.SetBuffer(vb);
    m_screen = screen;
    // IsShown is already true at 0, so until Start it is the round's stage that keeps the inset
    // from being drawn.
    m_clock = 0;
}

void ReplayInset::Start() {
    m_clock = -kDelay;
}

float ReplayInset::CueMoment() {
    // The frame that starts the loop over still holds the newest record.
    const float clock = m_clock;
    // Goes back to the end of the pop, not to 0, so the square stays at full size when the replay
    // repeats.
    if (m_clock > kPopSeconds + kReplaySeconds + kHoldSeconds) m_clock = kPopSeconds;
    // At a clock of 2 this gives 3 - 1.5 = 1.5 seconds back. During the pop it stays at 3, the
    // oldest moment, and during the hold at 0.
    return kReplaySeconds - GetClamped(clock - kPopSeconds, kReplaySeconds);
}

void ReplayInset::Render(Renderer& renderer, ShareView& view) {
    const float toGo = 1 - GetClamped(m_clock / kPopSeconds, 1);
    // Grows fast and then settles: halfway through the pop the scale is already 1 - 0.25 = 0.75.
    const float scale = 1 - toGo * toGo;
    m_frame.SetScale({scale, scale});
    m_frame.Render(renderer);

    renderer.SetDepthTest(DEPTHTEST_READWRITE);
    // The mask must write its depth before the scene is drawn, or nothing would cut the scene off
    // at the square's edges.
    RenderMask(renderer, kSide * scale);
    RenderScene(renderer, view, kSide * scale);
    renderer.SetDepthTest(DEPTHTEST_NONE);
}

void ReplayInset::RenderMask(Renderer& renderer, float side) {
    const std::span<Vertex> vertices = m_mask.Rewrite(kMaskVertices);
    if (vertices.empty()) return;
    auto next = vertices.begin();
    for (const Vec2& sign : kCornerSigns) {
        *next++ = MaskCorner(m_screen.Center(), m_screen.Size(), sign);
        *next++ = MaskCorner(kInsetCenter, {side, side}, sign);
    }
    renderer.SetVertexBuffer(m_mask.GetBuffer());
    renderer.SetShader(SHADER_DIFFUSE);
    renderer.AddList(m_mask.GetFirst(), kMaskIndices.data(), kMaskTriangles);
}

void ReplayInset::RenderScene(Renderer& renderer, ShareView& view, float side) const {
    const Transform outerView = renderer.GetTransform(TRANSFORM_VIEW);
    const Transform outerProjection = renderer.GetTransform(TRANSFORM_PROJECTION);

    // The square shows the full width of the screen, so half that width is its reach up and down.
    const float y = KeepSquareOnScreen(view.GetSkaterPos().y, m_screen.Width() / 2, m_screen);
    renderer.SetTransform(TRANSFORM_VIEW, GetViewCenteredOn(y, side / m_screen.Width()));
    Transform projection;
    // The view puts the middle of the square on the axis; shifting the projection's centre then
    // moves the picture to the inset's place on the screen.
    CalcPerspective({0, kInsetCenter.y * g_viewT(1, 1)}, kFocalLength, kNearPlane, kFarPlane,
                    projection);
    renderer.SetTransform(TRANSFORM_PROJECTION, projection);
    view.RenderView(renderer);

    renderer.SetTransform(TRANSFORM_VIEW, outerView);
    renderer.SetTransform(TRANSFORM_PROJECTION, outerProjection);
}
