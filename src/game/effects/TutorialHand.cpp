/*
 * Shows a hand whose two frames alternate with the caller's clock.
 */
#include "game/effects/TutorialHand.h"

#include <algorithm>

#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

/// In pixels of the picture.
constexpr Vec2 kAnchor{58, 96};
constexpr int kCells = 2;

}  // namespace

void TutorialHand::Initialize(VertexBuffer* vb, const Vec3& pos) {
    const AnimationData picture = GetAnimResource("tutorial_hand");
    // The anchor is given as a share of the picture; the minimum of 1 avoids dividing by zero when
    // a size is 0.
    SetUpSprite(m_sprite, vb, picture,
                {kAnchor.x / std::max(picture.width, 1), kAnchor.y / std::max(picture.height, 1)});
    m_sprite.SetPos(pos);
}

void TutorialHand::Render(Renderer& renderer, float clock) {
    // Each frame lasts half a second: a clock of 1.3 gives 2 % 2 = 0. The clock must not be
    // negative, or the frame could be too.
    m_sprite.SetFrame(static_cast<int>(kCells * clock) % kCells);
    m_sprite.Render(renderer);
}
