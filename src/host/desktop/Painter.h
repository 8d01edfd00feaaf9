#pragma once

#include <deque>
#include <string>

#include "framework/core/Rect.h"
#include "framework/graphics/Renderer.h"
#include "framework/graphics/Sprite.h"
#include "framework/text/TextBox.h"
#include "shell/effects/Box9.h"

/// Draws the host's own panels over the game, with the game's pictures and lettering. Positions
/// are in world units: the screen is 1024 tall and its centre is the origin.
class Painter {
public:
    using Rect = QLX::TRect<int>;

    /// Keeps the view that the game has at this moment, which must be just after its launch.
    Painter();

    /// Darkens the whole screen.
    void Veil();
    void Panel(const Rect& rect);
    /// Centred in `rect`, and shrunk if it is too large for it.
    void Picture(const char* name, const Rect& rect);
    /// `text` is UTF-8, and `format` combines `TextFlags`. A text too wide for `rect` is shrunk.
    void Text(const std::string& text, const Rect& rect, unsigned format, float scale = 1);

    /// Draws what was added since the last call.
    void Flush();

private:
    QLX::Renderer m_renderer;
    QLX::VertexBuffer* m_vertices;
    // A drawable holds its vertices until the frame is drawn.
    std::deque<QLX::Sprite> m_sprites;
    std::deque<Box9> m_panels;
    std::deque<QLX::TextBox> m_texts;
};
