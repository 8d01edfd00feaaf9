/*
 * Gathers the settings that a sprite or text box needs before it is drawn, so that owners can make
 * them in one call. The sprite variants lead to the one that takes a picture, while text boxes are
 * set up on their own. Fonts and named pictures are looked up in the resources here.
 */
#include "shell/scene/Drawables.h"

#include "framework/graphics/Sprite.h"
#include "framework/resources/Resources.h"
#include "framework/text/Font.h"
#include "framework/text/TextBox.h"

using namespace QLX;

AnimationData GetGlyphAnim(const Font* font, wchar_t character) {
    if (!font) return {};
    const Glyph& glyph = font->GetGlyph(character);
    // A glyph stores two corners, while a picture stores one corner and an extent: u from 0.25 to
    // 0.375 becomes u = 0.25 and du = 0.125. The glyph counts as a single frame in a grid of one
    // by one.
    return {.texture = glyph.texture,
            .u = glyph.uMin,
            .v = glyph.vMin,
            .du = glyph.uMax - glyph.uMin,
            .dv = glyph.vMax - glyph.vMin,
            .width = glyph.width,
            .height = glyph.height,
            .frames = 1,
            .framesX = 1,
            .framesY = 1};
}

void SetUpSprite(Sprite& sprite, VertexBuffer* vb, const AnimationData& picture, const Vec2& origin,
                 Shader shader) {
    sprite.SetVertexBuffer(vb);
    sprite.SetAnimation(picture);
    sprite.SetOrigin(origin);
    sprite.SetShader(shader);
}

void SetUpSprite(Sprite& sprite, VertexBuffer* vb, const char* picture, const Vec2& origin,
                 Shader shader) {
    // Looks the picture up by name and leaves the rest to the variant above.
    SetUpSprite(sprite, vb, GetAnimResource(picture), origin, shader);
}

void SetUpFlatSprite(Sprite& sprite, VertexBuffer* vb, uint32_t color, const Vec2& size,
                     const Vec2& origin) {
    // Setting an empty picture replaces one that the sprite had before; the colour and the size
    // then come from the arguments.
    SetUpSprite(sprite, vb, AnimationData(), origin, SHADER_DIFFUSE);
    sprite.SetColor(color);
    sprite.SetSize(size);
}

void SetUpText(TextBox& box, VertexBuffer* vb, const char* font, unsigned format,
               const TRect<int>& bounds, const wchar_t* text) {
    box.SetVertexBuffer(vb);
    box.SetFont(FindResource<Font>(font));
    box.SetFormat(format);
    // Passing a box its own bounds leaves them as they are, which suits an owner that sets them
    // later, once the text has been measured.
    box.SetBounds(bounds.x, bounds.y, bounds.width, bounds.height);
    box.SetText(text);
}
