#pragma once

#include "framework/graphics/AnimationData.h"
#include "shell/effects/Motion.h"

namespace QLX {
class Renderer;
class Sprite;
class VertexBuffer;
}  // namespace QLX

struct HeroData;

/// At this scale a location's picture is 540 wide.
inline constexpr float kLocationPictureScale = 0.52734375f;

/// Empty for no hero.
QLX::AnimationData GetHeroPortrait(const HeroData* hero);
/// Enlarges and tilts a portrait, like a sticker on the location's picture.
void StickPortrait(QLX::Sprite& portrait, const QLX::Vec3& pos);

/// How a screen's main button appears: it springs up from nothing while it swings upright.
Motion MakeSwingIn();

/// A full-screen picture that is wiped in over the title backdrop.
void SetUpWipe(QLX::Sprite& sprite, QLX::VertexBuffer* vb, const char* picture);
/// Shows nothing at `progress` 0 and all at 1.
void RenderWipe(QLX::Sprite& sprite, float progress, QLX::Renderer& renderer);
