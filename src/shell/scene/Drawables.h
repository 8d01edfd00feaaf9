#pragma once

#include <cstdint>

#include "framework/core/Rect.h"
#include "framework/core/Vector.h"
#include "framework/graphics/AnimationData.h"
#include "framework/graphics/RenderState.h"

namespace QLX {
class Font;
class Sprite;
class TextBox;
class VertexBuffer;
}  // namespace QLX

// Points of a picture, as fractions of its size.
inline constexpr QLX::Vec2 kTopLeft{0, 0};
inline constexpr QLX::Vec2 kTopCenter{0.5f, 0};
inline constexpr QLX::Vec2 kTopRight{1, 0};
inline constexpr QLX::Vec2 kCenter{0.5f, 0.5f};
inline constexpr QLX::Vec2 kBottomLeft{0, 1};
inline constexpr QLX::Vec2 kBottomCenter{0.5f, 1};
inline constexpr QLX::Vec2 kBottomRight{1, 1};

/// One glyph as a picture; empty without a font.
QLX::AnimationData GetGlyphAnim(const QLX::Font* font, wchar_t character);

// Each of these sets what it is given and leaves the drawable's other settings as they are.

void SetUpSprite(QLX::Sprite& sprite, QLX::VertexBuffer* vb, const QLX::AnimationData& picture,
                 const QLX::Vec2& origin = kCenter, QLX::Shader shader = QLX::SHADER_TEXTURE);
void SetUpSprite(QLX::Sprite& sprite, QLX::VertexBuffer* vb, const char* picture,
                 const QLX::Vec2& origin = kCenter, QLX::Shader shader = QLX::SHADER_TEXTURE);
/// A rectangle of one colour, such as the veil over a paused screen.
void SetUpFlatSprite(QLX::Sprite& sprite, QLX::VertexBuffer* vb, uint32_t color,
                     const QLX::Vec2& size, const QLX::Vec2& origin = kCenter);
/// `format` combines `TextFlags`, and `bounds` are relative to the box's position.
void SetUpText(QLX::TextBox& box, QLX::VertexBuffer* vb, const char* font, unsigned format,
               const QLX::TRect<int>& bounds, const wchar_t* text = L"");
