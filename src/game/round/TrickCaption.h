#pragma once

#include <cstdint>
#include <optional>

#include "framework/text/TextBox.h"
#include "game/challenges/TrickChain.h"
#include "shell/effects/Motion.h"

class Skater3;

/// The text beside the rider: it counts the turns of an air, and names each trick with its points.
class TrickCaption {
public:
    void Initialize(QLX::VertexBuffer* vb);
    void Start() { m_countedTurns = 0; }

    void CountTurns(const Skater3& rider);
    /// Takes the rider's new tricks. Of several in one step, the last kind is shown and returned.
    std::optional<TrickLink> Announce(Skater3& rider);

    void Simulate(float dt) { m_pop.AddTime(dt); }
    void Render(QLX::Renderer& renderer);

private:
    void ShowTrick(const TrickLink& trick, int points, const QLX::Vec3& rider);
    void Pop(const QLX::Vec3& rider, QLX::Vec3 offset, uint32_t color);

    QLX::TextBox m_name;
    QLX::TextBox m_points;
    Motion m_pop;
    Parametric m_straighten;
    QLX::CString<wchar_t> m_text;
    int m_countedTurns = 0;
};
