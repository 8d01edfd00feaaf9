/*
 * Draws a backdrop and a ramp, taken from the current skin's pictures or, at the last location,
 * from the stadium. The choice is made at each draw, so a change of location needs no new setup.
 * `Simulate` and `Frame` keep the stadium going whichever location is selected.
 */
#include "game/scenery/MenuBackground.h"

#include "framework/graphics/Renderer.h"
#include "framework/graphics/VertexBuffer.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/GameGlobals.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

/// The first round finds the stadium's lights and flashes already going.
constexpr int kWarmUpSteps = 100;
constexpr float kWarmUpStep = 0.025f;

bool IsStadiumSelected() {
    // The stadium belongs to the last skin: with five skins, it is index 4.
    const int lastLocation = GameData::GetInstance()->GetSkinCount() - 1;
    return SaveState::GetInstance()->GetUserData()->locationIndex == lastLocation;
}

/// The picture is taken anew each time, because a change of location deletes the old one.
void RenderPicture(Sprite& sprite, const AnimationData& picture, Renderer& renderer) {
    sprite.SetAnimation(picture);
    sprite.Render(renderer);
}

}  // namespace

void MenuBackground::Initialize() {
    // Read before `m_vb` is set, since a null `m_vb` is what marks the first call.
    const bool first = m_vb == nullptr;
    if (first) m_vb = VB::pMenuVB;

    // Left empty here, because `RenderPicture` sets the picture right before drawing.
    SetUpSprite(m_back.backdrop, m_vb, AnimationData{});
    SetUpSprite(m_back.ramp, m_vb, AnimationData{}, kBottomCenter);
    m_back.ramp.SetPos({0, GetScreenBounds().max.y, 0});
    m_back.stadium.Initialize(m_vb);

    if (first) {
        // 100 steps of 0.025 run the stadium 2.5 seconds ahead.
        for (int step = 0; step < kWarmUpSteps; ++step) Simulate(kWarmUpStep);
    } else {
        Simulate(0);
    }
}

void MenuBackground::Simulate(float dt) {
    m_back.stadium.Simulate(dt);
}

void MenuBackground::Frame() {
    m_back.stadium.Frame();
    if (m_vb) m_vb->NextFrame();
}

void MenuBackground::Back::Render(Renderer& renderer) {
    const Transform view = renderer.GetTransform(TRANSFORM_VIEW);
    Transform centered = view;
    // Only the translation is replaced, so the background stays in place while the camera moves.
    // The caller's view is put back at the end for whatever is drawn next.
    centered.SetTranslation({0, 0, kFocalLength});

    renderer.SetTransform(TRANSFORM_VIEW, centered);
    RenderBackdrop(renderer);
    RenderRamp(renderer);
    renderer.SetTransform(TRANSFORM_VIEW, view);
}

void MenuBackground::Back::RenderBackdrop(Renderer& renderer) {
    if (IsStadiumSelected()) {
        stadium.RenderBG(renderer);
    } else {
        RenderPicture(backdrop, GetSkin()->bg, renderer);
    }
}

void MenuBackground::Back::RenderRamp(Renderer& renderer) {
    if (IsStadiumSelected()) {
        stadium.RenderVG(renderer);
    } else {
        RenderPicture(ramp, GetSkin()->vg, renderer);
    }
}
