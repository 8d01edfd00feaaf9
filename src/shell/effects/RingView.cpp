/*
 * Draws the ring as a grid of vertices: spokes run along the arc, and each spoke carries one
 * vertex for each step across the width. The setters only store values; Render finds the spokes,
 * turns them into vertices and hands the grid to the renderer on each call. SetSegments has to
 * come before the colour and opacity setters, because it rebuilds the steps that they write into.
 */
#include "shell/effects/RingView.h"

#include <cmath>

#include "framework/core/Collision2D.h"
#include "framework/core/Color.h"
#include "framework/graphics/Renderer.h"

using namespace QLX;

namespace {

Vec2 GetDirection(float angle) {
    // The sine is negated because y grows downwards on the screen: a quarter turn gives (0, -1),
    // which is up.
    return {std::cos(angle), -std::sin(angle)};
}

}  // namespace

void RingView::SetVertexBuffer(VertexBuffer* vb) {
    // The range was taken from the old buffer, so it is released before the buffer changes.
    m_range.Release();
    m_range.SetBuffer(vb);
}

void RingView::SetRadii(float first, float second) {
    m_firstRadius = first;
    m_secondRadius = second;
}

void RingView::SetAngle(float start, float end) {
    m_startAngle = start;
    m_endAngle = end;
}

void RingView::SetSegments(int segments, int steps) {
    // The size of the vertex range follows from these two counts, so it is given up only when one
    // of them changes. `steps` bands need `steps` + 1 edges.
    if (segments != m_segments || steps + 1 != m_steps.GetCount()) m_range.Release();
    m_segments = segments;
    m_steps.RemoveAll();
    m_steps.Push(Step(), steps + 1);
}

void RingView::SetColor(uint32_t color) {
    for (Step& step : m_steps) step.color = color;
}

void RingView::SetColor(uint32_t first, uint32_t second, float power) {
    for (int i = 0; i < m_steps.GetCount(); ++i) {
        m_steps[i].color = ModulateColor(second, first, GetBlend(i, power));
    }
}

void RingView::SetOpacity(float opacity) {
    for (Step& step : m_steps) step.opacity = opacity;
}

void RingView::SetOpacity(float first, float second, float power) {
    for (int i = 0; i < m_steps.GetCount(); ++i) {
        m_steps[i].opacity = std::lerp(second, first, GetBlend(i, power));
    }
}

float RingView::GetAcross(int step) const {
    // Runs from 0 at step 0 to 1 at the last step. The test for step 0 also avoids dividing by
    // zero when there is a single edge.
    return step > 0 ? static_cast<float>(step) / (m_steps.GetCount() - 1) : 0;
}

float RingView::GetBlend(int step, float power) const {
    // Halfway across, a power of 2 gives 1 - 0.5 * 0.5 = 0.75, so the first value already has
    // three quarters of the weight there. A power of 1 blends evenly.
    return 1 - std::pow(1 - GetAcross(step), power);
}

void RingView::FindSpokes() {
    // Spokes stand at fixed angles from the start, whatever the end is. With 8 segments from 0 to
    // 100 degrees they lie at 0, 45 and 90, and a cut spoke at 100 closes the arc.
    const auto angleOf = [this](int spoke) { return m_startAngle + kTwoPi * spoke / m_segments; };
    m_spokes.RemoveAll();
    for (int i = 0; i <= m_segments; ++i) {
        const Vec2 from = GetDirection(angleOf(i));
        m_spokes.Push({from, static_cast<float>(i) / m_segments});
        // An end beyond a full turn never stops the loop early, so there are at most m_segments +
        // 1 spokes, which is what Render reserves.
        if (i == m_segments || angleOf(i + 1) < m_endAngle) continue;

        // The arc ends in this segment. Cutting its chord keeps the outline still as the arc grows.
        const Vec2 to = GetDirection(angleOf(i + 1));
        Vec2 end = GetDirection(m_endAngle);
        float alongChord = 0;
        float alongRadius = 0;
        LineIntersection(from, to, {0, 0}, end, alongChord, alongRadius);
        // The fraction grows by the same share of the segment as the point moves along the chord,
        // so the picture is cut rather than squeezed.
        m_spokes.Push({from + (to - from) * alongChord, (i + alongChord) / m_segments});
        return;
    }
}

Vertex RingView::MakeVertex(const Spoke& spoke, int step) const {
    const float across = GetAcross(step);
    // Step 0 takes the second radius and the bottom edge of the picture (1 - across is 1); the
    // last step takes the first radius and the top edge.
    const Vec2 point = spoke.direction * std::lerp(m_secondRadius, m_firstRadius, across);
    Vec3 position{point.x, point.y, 0};
    m_transform.TransformPos(position);
    return {position,
            VertexColor::WithOpacity(m_steps[step].color, m_steps[step].opacity),
            {m_picture.u + (m_uvOffset.x + spoke.fraction * m_uvScale.x) * m_picture.du,
             m_picture.v + (m_uvOffset.y + (1 - across) * m_uvScale.y) * m_picture.dv}};
}

void RingView::Render(Renderer& renderer) {
    if (m_segments < 1) return;
    // Room is reserved for a full circle, so a growing arc keeps the same size of range. A shorter
    // arc fills just the front of it.
    const std::span<Vertex> vertices = m_range.Rewrite((m_segments + 1) * m_steps.GetCount());
    if (vertices.empty()) return;

    FindSpokes();
    auto vertex = vertices.begin();
    for (const Spoke& spoke : m_spokes) {
        for (int step = 0; step < m_steps.GetCount(); ++step) *vertex++ = MakeVertex(spoke, step);
    }
    renderer.SetVertexBuffer(m_range.GetBuffer());
    renderer.SetShader(m_shader);
    renderer.SetTexture(0, m_picture.texture);
    // The grid is described by the spokes really found, not by the room reserved. Its rows are as
    // long as the step count because the loop above writes the steps of one spoke together.
    renderer.AddGrid(m_range.GetFirst(), m_steps.GetCount(), m_spokes.GetCount());
}
