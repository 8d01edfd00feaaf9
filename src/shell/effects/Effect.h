#pragma once

#include "framework/graphics/RenderNode.h"

/// A drawable that is started, runs until it ends itself or is stopped, and can be started again.
class Effect : public QLX::RenderNode {
public:
    void Render(QLX::Renderer& renderer) override = 0;
    /// One fixed step of `dt` seconds.
    virtual void Simulate(float dt) = 0;
    /// Once for each drawn frame, after its steps.
    virtual void Frame() = 0;

    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    /// An `EffectList` draws larger keys first.
    float GetSortKey() const { return m_sortKey; }
    void SetSortKey(float key) { m_sortKey = key; }

private:
    bool m_active = false;
    float m_sortKey = 0;
};
