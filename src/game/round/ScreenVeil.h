#pragma once

#include "framework/graphics/Sprite.h"
#include "shell/scene/View.h"

/// A colour over the whole round: green for the easter egg, and black behind the summary.
class ScreenVeil {
public:
    void Initialize(QLX::VertexBuffer* vb, const ScreenBounds& screen);

    void StartEggTint();
    /// Once a step, however long that is: fades the tint in or out as `g_420stage` has it.
    void StepEggTint();
    /// `seconds` count from the start of the dimming.
    void Dim(float seconds);

    void Render(QLX::Renderer& renderer);

private:
    QLX::Sprite m_sprite;
};
