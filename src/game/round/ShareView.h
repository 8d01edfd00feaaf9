#pragma once

#include "framework/core/Vector.h"

namespace QLX {
class Renderer;
}

/// The end of a round, to be looked at again.
class ShareView {
public:
    /// Poses the scene as it was `seconds` before the last recorded step. What is not recorded
    /// moves on by the time since the previous request, so ask from the earliest to the latest.
    virtual void PrepareView(float seconds) = 0;
    /// Draws the posed scene. What was added to the renderer before must have been drawn.
    virtual void RenderView(QLX::Renderer& renderer) = 0;
    /// In the posed scene.
    virtual QLX::Vec3 GetSkaterPos() const = 0;

protected:
    ~ShareView() = default;
};
