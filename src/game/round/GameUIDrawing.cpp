/*
 * Draws the round and, after a crash, the replay, using the same scenery, stands and rider for
 * both. Render draws the live scene first and then has RenderCam choose a record and pass this
 * object to the inset, which calls back into RenderView. PrepareView selects a record from a time
 * given by its caller instead, and moves the surroundings along with it.
 */
#include <algorithm>

#include "framework/graphics/Renderer.h"
#include "game/round/GameUI.h"
#include "shell/scene/GameTime.h"

using namespace QLX;

namespace {

constexpr float kChainsAboveBottom = 140;

}  // namespace

void GameUI::Render(Renderer& renderer) {
    const Transform screenView = renderer.GetTransform(TRANSFORM_VIEW);
    renderer.SetTransform(TRANSFORM_VIEW, m_camera.GetView());
    RenderWorld(renderer);
    renderer.SetTransform(TRANSFORM_VIEW, screenView);

    m_challenges.Render(renderer, {0, m_screen.max.y - kChainsAboveBottom, 0});
    if (!m_tutorial.IsOpen()) m_hud.Render(renderer, m_roundTime);
    m_veil.Render(renderer);
    // Drawn now, because the replay poses the same sprites anew.
    renderer.Render();

    // Relies on the order of Stage: all that follows Playing, up to the summary, shows the replay.
    if (m_stage > Stage::Playing && !IsDone()) RenderCam(renderer);
}

// Goes from back to front, so that each part covers those drawn before it.
void GameUI::RenderWorld(Renderer& renderer) {
    m_scenery.RenderBackground(renderer);
    m_fever.GetLights().Render(renderer);
    m_fever.GetWord().Render(renderer);
    m_audience.GetBackStand().Render(renderer);
    m_scenery.RenderVertigan(renderer);
    m_audience.GetBubbles().Render(renderer);
    m_fever.RenderBonus(m_skater, renderer);
    m_caption.Render(renderer);
    m_skater.Render(renderer);
    m_audience.GetFrontStand().Render(renderer);
}

void GameUI::RenderCam(Renderer& renderer) {
    if (!m_inset.IsShown()) return;
    // The record has to be chosen first, since the inset asks GetSkaterPos where to aim.
    SelectRecord(m_inset.CueMoment());
    m_inset.Render(renderer, *this);
}

void GameUI::SelectRecord(float secondsBack) {
    m_replayIndex = GetSkaterFrameIndex(static_cast<int>(secondsBack / kSimulationStep));
}

void GameUI::PrepareView(float seconds) {
    SelectRecord(seconds);
    // Time is given as seconds back from the end, so it falls as the replay runs: from 2.0 to 1.9
    // is a step of 0.1. A jump back to an earlier moment would come out negative and counts as 0.
    const float elapsed = std::max(m_replayClock - seconds, 0.0f);
    m_scenery.Simulate(elapsed);
    m_audience.GetBackStand().Frame();
    m_audience.GetFrontStand().Simulate(elapsed);
    m_replayClock = seconds;
}

void GameUI::RenderView(Renderer& renderer) {
    m_scenery.Frame();
    m_scenery.RenderBackground(renderer);
    m_audience.GetBackStand().Frame();
    m_audience.GetBackStand().Render(renderer);
    m_scenery.RenderVertigan(renderer);
    m_skater.Frame();
    m_skater.RenderShot(g_skaterFrames[m_replayIndex], renderer);
    m_audience.GetFrontStand().Frame();
    m_audience.GetFrontStand().Render(renderer);
}

Vec3 GameUI::GetSkaterPos() const {
    return g_skaterFrames[m_replayIndex].position;
}
