/*
 * Builds a frame of flat drawings over the game. Each drawing call adds an object to one of the
 * deques, places it and renders it into the painter's own renderer, with vertices from one shared
 * buffer. Flush() then draws the lot and empties the deques, so a picture that should stay on
 * screen has to be added again for each frame.
 */
#include "host/desktop/Painter.h"

#include <algorithm>

#include "framework/core/Unicode.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/io/MemoryStream.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr int kVertices = 4096;
constexpr int kIndices = 8192;

constexpr uint32_t kVeilColor = 0x1D1533;
constexpr float kVeilOpacity = 0.85f;
constexpr float kPanelBorder = 100;

Vec3 CenterOf(const Painter::Rect& rect) {
    return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, 0};
}

Vec2 SizeOf(const Painter::Rect& rect) {
    return {static_cast<float>(rect.width), static_cast<float>(rect.height)};
}

// Taken by value because the stream is given a non-const pointer. It reads from this copy, which
// lives until the text is decoded.
CString<wchar_t> DecodeUtf8(std::string text) {
    MemoryStream stream(reinterpret_cast<unsigned char*>(text.data()),
                        static_cast<int>(text.size()), IIOStream::ACCESS_READ);
    return ReadText(stream);
}

}  // namespace

Painter::Painter()
    : m_renderer(kIndices),
      m_vertices(Graphics::Ref().CreateVertexBuffer(kVertices, Vertex::kTraits, USAGE_STREAM)) {
    m_renderer.SetTransform(TRANSFORM_VIEW, g_viewT);
    m_renderer.SetTransform(TRANSFORM_PROJECTION, g_projT);
}

void Painter::Veil() {
    Sprite& veil = m_sprites.emplace_back();
    SetUpFlatSprite(veil, m_vertices, kVeilColor, GetScreenBounds().Size());
    veil.SetOpacity(kVeilOpacity);
    veil.Render(m_renderer);
}

void Painter::Panel(const Rect& rect) {
    Box9& panel = m_panels.emplace_back();
    panel.Initialize(m_vertices, GetAnimResource("popup_texture"), kPanelBorder, kPanelBorder, 0);
    panel.SetSize(SizeOf(rect));
    panel.SetPos({static_cast<float>(rect.x), static_cast<float>(rect.y), 0});
    panel.SetOpacity(1);
    panel.Render(m_renderer);
}

void Painter::Picture(const char* name, const Rect& rect) {
    Sprite& sprite = m_sprites.emplace_back();
    SetUpSprite(sprite, m_vertices, name);
    const Vec2 room = SizeOf(rect);
    // The 1 stops small pictures from being enlarged. A 400 by 200 picture in a 200 by 200 space
    // gets min(1, 0.5, 1), so it is halved and keeps its proportions.
    const float scale = std::min({1.0f, room.x / sprite.GetSize().x, room.y / sprite.GetSize().y});
    sprite.SetScale({scale, scale});
    sprite.SetPos(CenterOf(rect));
    sprite.Render(m_renderer);
}

void Painter::Text(const std::string& text, const Rect& rect, unsigned format, float scale) {
    // Laid out at full size in a larger box, which the scale then brings down to `rect`.
    const int width = static_cast<int>(rect.width / scale);
    // At scale 0.7, a 492 by 164 rectangle gives a box of 702 by 234. Rounding down keeps the
    // scaled box within the rectangle.
    const int height = static_cast<int>(rect.height / scale);
    TextBox& box = m_texts.emplace_back();
    // The box is centred on the origin, so scaling shrinks it about its middle and the translation
    // below can put that middle at the centre of `rect`.
    SetUpText(box, m_vertices, "white_text_38", format, {-width / 2, -height / 2, width, height},
              DecodeUtf8(text).GetString());
    // Wrapping may find no place to break a path or an address.
    if (box.GetTextWidth() > width) scale *= static_cast<float>(width) / box.GetTextWidth();
    Transform placement;
    placement.Scale({scale, scale, 1});
    placement.SetTranslation(CenterOf(rect));
    box.SetTransform(placement);
    box.Render(m_renderer);
}

void Painter::Flush() {
    // The order matters: the drawables hold their vertices until this call has drawn them, so only
    // afterwards may the buffer move on and the deques be cleared.
    m_renderer.Render();
    m_vertices->NextFrame();
    m_sprites.clear();
    m_panels.clear();
    m_texts.clear();
}
