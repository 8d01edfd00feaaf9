/*
 * Runs the load screen, the main menu and the round UI in turn, with `m_root` pointing at the one
 * that gets input, time and drawing. A frame first simulates in fixed steps, then checks whether
 * the screen is done, and then gives the current root its per-frame work. The screens are members,
 * so `m_root` owns nothing.
 */
#include "app/MenuScene.h"

#include "game/data/SaveState.h"
#include "shell/scene/GameGlobals.h"
#include "shell/scene/GameTime.h"
#include "shell/scene/SceneId.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr int kIndicesPerFrame = 131072;

}  // namespace

MenuScene::MenuScene() : m_renderer(kIndicesPerFrame) {}

void MenuScene::SceneEnter() {
    m_script.Clear();
    m_loadScreen.Initialize(m_script);
    m_root = &m_loadScreen;
    m_stage = Stage::Load;
    m_unsimulatedTime = 0;
    PauseGame(false);
}

void MenuScene::SceneExit() {
    PauseGame(false);
}

void MenuScene::SceneInput() {
    if (GetNextScene() == SCENE_NONE) m_root->ProcessInput();
}

void MenuScene::SceneFrame(double dt) {
    Simulate(static_cast<float>(g_timeScale * dt));
    AdvanceStage();
    m_root->FrameAll();
}

void MenuScene::SceneRender() {
    m_renderer.SetTransform(TRANSFORM_VIEW, g_viewT);
    m_renderer.SetTransform(TRANSFORM_PROJECTION, g_projT);
    m_renderer.SetDepthTest(DEPTHTEST_NONE);
    m_root->RenderAll(m_renderer);
    m_renderer.Render();
}

void MenuScene::Simulate(float dt) {
    // The rest that fills no whole step is carried over: with 2.5 steps stored, two run now and
    // half a step waits.
    m_unsimulatedTime += dt;
    while (m_unsimulatedTime >= kSimulationStep) {
        m_unsimulatedTime -= kSimulationStep;
        SaveState::GetInstance()->AddTime(TIMER_TOTAL, kSimulationStep);
        NextFrameTimeScale(1);
        // The frame time scale changes the length of a step, not how many run; the play timer
        // above gets the plain step.
        m_root->SimulateAll(GetFrameTimeScale() * kSimulationStep);
        ChangeFrameTimeScale();
    }
}

/// The tests follow one another, so one frame can pass several stages.
void MenuScene::AdvanceStage() {
    if (m_stage == Stage::Load && m_loadScreen.IsDone()) {
        m_stage = Stage::Menu;
        m_root = &m_mainMenu;
        m_mainMenu.Initialize(VB::pMenuVB);
    }
    if (m_stage == Stage::Menu && m_mainMenu.IsDone()) {
        m_stage = Stage::Round;
        m_root = &m_gameUI;
        m_gameUI.Initialize(VB::pGameVB);
    }
    // `m_root` stays on the round UI until the next frame's first test replaces it.
    if (m_stage == Stage::Round && m_gameUI.IsDone()) m_stage = Stage::Load;
}
