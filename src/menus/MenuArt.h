#pragma once

#include "framework/graphics/AnimationData.h"

namespace QLX {
class Renderer;
class Sprite;
class VertexBuffer;
}  // namespace QLX

struct HeroData;

/// Empty for no hero.
QLX::AnimationData GetHeroPortrait(const HeroData* hero);

/// A full-screen picture that is wiped in over the title backdrop.
void SetUpWipe(QLX::Sprite& sprite, QLX::VertexBuffer* vb, const char* picture);
/// Shows nothing at `progress` 0 and all at 1.
void RenderWipe(QLX::Sprite& sprite, float progress, QLX::Renderer& renderer);
