/*
 * Supplies the look that menu screens share: hero portraits, the entrance of a main button and the
 * wipe between full-screen pictures. A wipe takes two steps, a set-up that binds the mask texture
 * and a render call that passes the progress each time.
 */
#include "menus/MenuArt.h"

#include <array>
#include <cstdio>

#include "framework/core/Math.h"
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
constexpr float kStickerTilt = kPi / 18;
constexpr float kStickerScale = 1.25f;

constexpr float kSwingAngle = kPi / 10;
constexpr float kSwingSeconds = 1.5f;
constexpr float kGrowSeconds = 1;

}  // namespace

AnimationData GetHeroPortrait(const HeroData* hero) {
    if (!hero) return {};
    // Skin 3 with alt 1 gives "skater3_1". Even two 32-bit numbers of 11 characters each need only
    // 30 with the terminator.
    std::array<char, kPortraitNameSize> name{};
    std::snprintf(name.data(), name.size(), "skater%d_%d", hero->skin, hero->alt);
    return GetAnimResource(name.data());
}

void StickPortrait(Sprite& portrait, const Vec3& pos) {
    // Built afresh on each call, so the tilt of 10 degrees does not add up over frames.
    Transform placement;
    placement.RotateZ(kStickerTilt);
    placement.SetTranslation(pos);
    portrait.SetTransform(placement);
    portrait.SetScale({kStickerScale, kStickerScale});
}

Motion MakeSwingIn() {
    Motion motion;
    // The swing starts at 18 degrees and outlasts the growth by half a second.
    motion.SetAngle({0, 0, kSwingAngle}, {}, Parametric::Spring(96, 1, 4), kSwingSeconds, 0);
    motion.SetScale({}, {1, 1, 1}, Parametric::Spring(160, 0, 10), kGrowSeconds, 0);
    return motion;
}

void SetUpWipe(Sprite& sprite, VertexBuffer* vb, const char* picture) {
    SetUpSprite(sprite, vb, picture, kCenter, SHADER_TEXTURE_TRANSITION);
    sprite.SetTexture(kMaskSlot, FindResource<ITexture>("bg_title_x"));
}

void RenderWipe(Sprite& sprite, float progress, Renderer& renderer) {
    // The wipe shader takes its progress through the opacity uniform, so it has to be set before
    // the sprite is drawn.
    renderer.SetUniform(kUniformOpacity, progress);
    sprite.Render(renderer);
}
