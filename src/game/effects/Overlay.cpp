/*
 * Runs a grid of lights in which short-lived bars leave a fading trail. Each step dims all the
 * cells, launches the bars whose beat has come, and lets the running bars light their cells again.
 * Bars never reach the screen themselves: they only write into the cells, and Render turns every
 * cell into a quad. The clock starts at minus the delay, which holds back the beats. StartFever
 * resets the amplitude to 0, so SetAmpParam has to be called after it.
 */
#include "game/effects/Overlay.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/core/Color.h"
#include "framework/core/Random.h"
#include "framework/graphics/Renderer.h"

using namespace QLX;

namespace {

constexpr int kHalfRows = Overlay::kRows / 2;
constexpr int kCellCount = Overlay::kRows * Overlay::kColumns;
constexpr float kCellPitch = 28;
/// Wider than the pitch, so that neighbouring lights run into each other.
constexpr float kLightSize = 48;
/// The upper half is shifted to the left by this much, and the lower half to the right.
constexpr float kHalfShift = kCellPitch / 4;

/// From the middle of the wall outwards.
constexpr std::array<uint32_t, 3> kBarColors{0xFFFF2761, 0xFFFFFC22, 0xFF17F1FF};
constexpr float kRowsPerColor = Overlay::kRows / 6.0f;

constexpr float kLit = 0.9f;
constexpr float kAfterglow = 0.5f;
constexpr float kDimRate = 2;
constexpr float kDarkBelow = 0.1f;

constexpr float kSlowestBeat = 0.75f;
constexpr int kMostBarsPerBeat = 6;
constexpr float kShortestBarSeconds = 0.2f;
constexpr float kLongestBarSeconds = 0.5f;
constexpr float kReachLostPerLevel = 0.3f;
constexpr float kQuietReach = 0.6f;
constexpr int kLongestBar = kHalfRows - 1;

uint32_t GetBarColor(int distance) {
    const float place = distance / kRowsPerColor;
    const auto stop = static_cast<size_t>(place);
    // A distance of 4 gives a place of 1.5, halfway between the second and third colours. From 6
    // onwards there is no next stop to blend with, so the last colour is used as it is.
    if (stop + 1 >= kBarColors.size()) return kBarColors.back();
    return ModulateColor(kBarColors[stop], kBarColors[stop + 1], place - stop);
}

}  // namespace

void Overlay::Initialize(VertexBuffer* vb) {
    m_range.SetBuffer(vb);
    m_range.Release();
    m_picture = GetAnimResource("fever_light");
    m_cells = {};
    m_bars = {};
    m_barOrder.Resize(kBarCount);
    std::iota(m_barOrder.begin(), m_barOrder.end(), 0);
    ShuffleArray(g_rngFast, m_barOrder);
    m_nextBar = 0;
}

void Overlay::StartFever(const Vec3& position, float delay) {
    m_position = position;
    m_clock = -delay;
    m_amplitude = 0;
    m_beats = {};
    SetActive(true);
}

void Overlay::Stop() {
    m_clock = 0;
    SetActive(false);
}

void Overlay::Simulate(float dt) {
    if (!IsActive()) return;
    m_clock += dt;
    // Dimming goes first, so cells under a running bar end the step at full light while those it
    // has left fall back.
    DimCells(dt);
    LaunchDueBars();
    for (Bar& bar : m_bars) {
        bar.clock += dt;
        // A bar that was never launched has a duration of 0 and fails this test, which also keeps
        // LightCells from dividing by zero.
        if (bar.clock < bar.duration) LightCells(bar);
    }
}

void Overlay::DimCells(float dt) {
    for (auto& row : m_cells) {
        for (Cell& cell : row) {
            const float dimmed = cell.brightness - kDimRate * cell.brightness * dt;
            // The cap drops a cell from 0.9 to 0.5 as soon as its bar has left. It then takes
            // about 0.8 s to fade to 0.1, where it goes dark.
            cell.brightness = dimmed < kDarkBelow ? 0 : std::min(dimmed, kAfterglow);
        }
    }
}

void Overlay::LaunchDueBars() {
    for (int level = 0; level < kLevels; ++level) {
        // Beats last 0.75, 0.375 and 0.25 s for the three levels. During the delay the result is 0
        // or less, so nothing is launched, and the first bars come one full beat after it. A long
        // step that spans several beats of a level launches only one set.
        const int beat = static_cast<int>(m_clock / (kSlowestBeat / (level + 1)));
        if (beat <= m_beats[level]) continue;
        m_beats[level] = beat;
        for (int i = 0; i < kMostBarsPerBeat - level; ++i) Launch(level);
    }
}

void Overlay::Launch(int level) {
    // The bars are taken in turn, so this is the one launched longest ago. If it is still running,
    // it is cut short.
    Bar& bar = m_bars[m_barOrder[m_nextBar]];
    m_nextBar = (m_nextBar + 1) % kBarCount;

    // The amplitude moves the reach between 0.6 and 1, and the level scales it down. Level 1 at an
    // amplitude of 0.5 gives 0.7 * 0.8 = 0.56, and the bar draws its reach from 0.28 to 0.56.
    const float fullReach =
        (1 - kReachLostPerLevel * level) * (m_amplitude + (1 - m_amplitude) * kQuietReach);
    bar.clock = 0;
    bar.color = kBarColors[g_rngFast.GenerateU32(0, kBarColors.size() - 1)];
    bar.duration = g_rngFast.GenerateF32(kShortestBarSeconds, kLongestBarSeconds);
    bar.reach = g_rngFast.GenerateF32(fullReach / 2, fullReach);
    bar.column = static_cast<int>(g_rngFast.GenerateU32(0, kColumns - 1));
    bar.up = g_rngFast.GenerateF32(-1, 1) < 0;
}

void Overlay::LightCells(const Bar& bar) {
    // A bar shoots out quickly and sinks back slowly.
    const float left = 1 - bar.clock / bar.duration;
    // The sine peaks when the square of `left` is a half, about 29% into the bar's time.
    const float extent = std::sin((1 - left * left) * kPi);
    // The limit of half the rows keeps the row index below within the grid, whichever way the bar
    // points.
    const int length = std::min(static_cast<int>(kLongestBar * extent * bar.reach), kHalfRows);
    for (int distance = 0; distance < length; ++distance) {
        const int row = bar.up ? kHalfRows - 1 - distance : kHalfRows + distance;
        m_cells[row][bar.column] = {GetBarColor(distance), kLit};
    }
}

void Overlay::Render(Renderer& renderer) {
    if (!IsActive()) return;
    // The same vertices serve both passes, so they are written once for each Render.
    const std::span<Vertex> vertices = m_range.Rewrite(kCellCount * kQuadCorners);
    if (vertices.empty()) return;
    for (int i = 0; i < kCellCount; ++i) {
        WriteCell(i / kColumns, i % kColumns, vertices.subspan(i * kQuadCorners, kQuadCorners));
    }

    renderer.SetTexture(0, m_picture.texture);
    renderer.SetVertexBuffer(m_range.GetBuffer());
    // The second pass makes the lit cells glow.
    for (const Shader shader : {SHADER_TEXTURE_MOD_DIFFUSE, SHADER_TEXTURE_MOD_DIFFUSE_ADDITIVE}) {
        renderer.SetShader(shader);
        renderer.AddQuads(m_range.GetFirst(), kCellCount);
    }
}

void Overlay::WriteCell(int row, int column, std::span<Vertex> corners) const {
    const float shift = row < kHalfRows ? -kHalfShift : kHalfShift;
    // Cells are placed around the middle of the wall: column 0 lies 3.5 pitches, or 98, to the
    // left, and the shift makes that 105 in the upper half.
    const Vec3 center = m_position + Vec3{(column - (kColumns - 1) / 2.0f) * kCellPitch + shift,
                                          (row - (kRows - 1) / 2.0f) * kCellPitch, 0};
    const Cell& cell = m_cells[row][column];
    for (int corner = 0; corner < kQuadCorners; ++corner) {
        const float x = corner % 2;
        const float y = corner / 2;
        corners[corner] = {center + Vec3{x - 0.5f, y - 0.5f, 0} * kLightSize,
                           VertexColor::WithOpacity(cell.color, cell.brightness),
                           {m_picture.u + x * m_picture.du, m_picture.v + y * m_picture.dv}};
    }
}
