#include "menus/MenuArt.h"

#include <array>
#include <cstdio>

#include "framework/graphics/ITexture.h"
#include "framework/graphics/Renderer.h"
#include "framework/graphics/Sprite.h"
#include "framework/resources/Resources.h"
#include "game/data/GameData.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

constexpr int kMaskSlot = 1;
/// Holds a portrait's name with any two numbers.
constexpr int kPortraitNameSize = 32;

}  // namespace

AnimationData GetHeroPortrait(const HeroData* hero) {
    if (!hero) return {};
    std::array<char, kPortraitNameSize> name{};
    std::snprintf(name.data(), name.size(), "skater%d_%d", hero->skin, hero->alt);
    return GetAnimResource(name.data());
}

void SetUpWipe(Sprite& sprite, VertexBuffer* vb, const char* picture) {
    SetUpSprite(sprite, vb, picture, kCenter, Shader::TextureTransition);
    sprite.SetTexture(kMaskSlot, FindResource<ITexture>("bg_title_x"));
}

void RenderWipe(Sprite& sprite, float progress, Renderer& renderer) {
    renderer.SetUniform(kUniformOpacity, progress);
    sprite.Render(renderer);
}
