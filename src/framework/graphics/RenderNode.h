#pragma once

namespace QLX {

class Renderer;

/// Anything that can be drawn. A subclass overrides at least one of the two functions, since each
/// is at first made of the other.
class RenderNode {
public:
    virtual ~RenderNode() = default;

    /// Draws every pass.
    virtual void Render(Renderer& renderer) {
        for (int pass = 0; !RenderPass(pass, renderer);) ++pass;
    }

    /// Returns whether that was the last pass.
    virtual bool RenderPass(int pass, Renderer& renderer) {
        if (pass == 0) Render(renderer);
        return true;
    }
};

}  // namespace QLX
