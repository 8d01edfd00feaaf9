#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/VertexRange.h"
#include "shell/effects/Effect.h"

/// The wall of lights behind a fever. Bars shoot up and down from its middle, as on an equaliser,
/// until it is stopped.
class Overlay : public Effect {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 16;

    struct Cell {
        uint32_t color = QLX::kOpaqueWhite;
        float brightness = 0;
    };

    void Initialize(QLX::VertexBuffer* vb);
    /// `position` is the centre of the wall.
    void StartFever(const QLX::Vec3& position, float delay);
    void Stop();
    /// From 0 to 1: how far the bars may reach.
    void SetAmpParam(float amplitude) { m_amplitude = amplitude; }

    const Cell& GetCell(int row, int column) const { return m_cells[row][column]; }

    void Simulate(float dt) override;
    void Frame() override {}
    void Render(QLX::Renderer& renderer) override;

private:
    /// Each level launches bars to a beat of its own: the higher, the quicker, fewer and shorter.
    static constexpr int kLevels = 3;
    static constexpr int kBarCount = 2 * kColumns;

    struct Bar {
        float clock = 0;
        float duration = 0;
        float reach = 0;     ///< A share of half a column.
        uint32_t color = 0;  ///< Not shown: a cell takes its colour from its row.
        int column = 0;
        bool up = false;
    };

    void DimCells(float dt);
    void LaunchDueBars();
    void Launch(int level);
    void LightCells(const Bar& bar);
    void WriteCell(int row, int column, std::span<QLX::Vertex> corners) const;

    QLX::VertexRange m_range;
    std::array<std::array<Cell, kColumns>, kRows> m_cells;
    std::array<Bar, kBarCount> m_bars;
    QLX::AnimationData m_picture;
    QLX::Array<int> m_barOrder;
    QLX::Vec3 m_position;
    float m_clock = 0;
    std::array<int, kLevels> m_beats{};
    int m_nextBar = 0;
    float m_amplitude = 0;
};
