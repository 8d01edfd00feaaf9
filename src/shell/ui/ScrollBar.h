#pragma once

#include <array>
#include <optional>

#include "framework/core/Rect.h"
#include "framework/graphics/Sprite.h"

/// Shows beside a list how much of it is in view, and where. It takes no input.
class ScrollBar : public QLX::RenderNode {
public:
    void Initialize(QLX::VertexBuffer* vb);

    /// The track, which is as tall as the list's visible area.
    void SetBounds(float x, float y, float width, float height) {
        m_bounds = {x, y, width, height};
    }
    /// Where the content starts and ends.
    void SetRange(float min, float max);
    /// The place in the range that is at the top of the visible area.
    void SetScrollPos(float position);
    void SetOpacity(float opacity) { m_opacity = opacity; }

    /// For a second after the position has changed by a whole unit.
    bool HasMoved() const { return m_moved; }
    /// Nothing when the content fits, and then no track is drawn either.
    std::optional<QLX::TRect<float>> GetThumb() const;

    void Simulate(float dt);
    void Render(QLX::Renderer& renderer) override;

private:
    /// Two caps with a stretched piece between them.
    struct Bar {
        std::array<QLX::Sprite, 3> pieces;

        void Initialize(QLX::VertexBuffer* vb, QLX::AnimationData picture);
        void Set(const QLX::Vec3& pos, const QLX::Vec2& size, float opacity);
        void Render(QLX::Renderer& renderer);
    };

    Bar m_track;
    Bar m_thumb;
    QLX::TRect<float> m_bounds;
    float m_min = 0;
    float m_max = 0;
    float m_position = 0;
    bool m_moved = false;
    float m_movedClock = 0;
    float m_opacity = 1;
    float m_thumbFade = 0;
};
