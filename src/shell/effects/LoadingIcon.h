#pragma once

#include <cstdint>

#include "framework/core/Array.h"
#include "framework/graphics/Sprite.h"
#include "shell/effects/Effect.h"

/// A ring of pips, around which runs a wave of shrinking.
class LoadingIcon : public Effect {
public:
    void Initialize(QLX::VertexBuffer* vb);
    /// Nine small white pips.
    void Start(float radius);
    /// Four large coloured pips.
    void StartGameCenter(float radius);
    void Stop() { SetActive(false); }
    void SetPos(const QLX::Vec3& center) { m_center = center; }

    const QLX::Array<QLX::Sprite>& GetPips() const { return m_pips; }

    void Simulate(float dt) override;
    void Frame() override;
    void Render(QLX::Renderer& renderer) override;

private:
    void Restart(float radius);
    void AddPip(uint32_t color, float radius);

    QLX::VertexBuffer* m_vb = nullptr;
    QLX::Array<QLX::Sprite> m_pips;
    QLX::AnimationData m_picture;
    float m_clock = 0;
    float m_radius = 0;
    QLX::Vec3 m_center;
};
