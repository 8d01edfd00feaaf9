#pragma once

/// How a panel's content moves: it follows a drag, flies on after it, resists being pulled past an
/// end and springs back from there.
class ElasticScroll {
public:
    void StartDrag(float y);
    void DragTo(float y);
    void EndDrag() { m_dragging = false; }
    bool IsDragging() const { return m_dragging; }

    void Simulate(float dt, float contentHeight, float viewHeight);
    /// How far the content is moved down: 0 at its top, negative further on.
    float GetOffset() const { return m_offset; }

private:
    float GetResistance(float overflow) const;

    float m_offset = 0;
    float m_target = 0;
    float m_lastTouchY = 0;
    float m_dragDistance = 0;  ///< Since the last step.
    float m_velocity = 0;      ///< The last drag distance that was not 0.
    bool m_dragging = false;
};
