/*
 * Holds a pause flag and a time scale in two stages, so that a scale requested during a step
 * leaves GetFrameTimeScale unchanged until ChangeFrameTimeScale runs.
 */
#include "shell/scene/GameTime.h"

namespace {

bool g_gamePaused = false;
float g_currFrameTimeScale = 1;
float g_nextFrameTimeScale = 1;

}  // namespace

void PauseGame(bool paused) {
    g_gamePaused = paused;
}

bool IsGamePaused() {
    return g_gamePaused;
}

void NextFrameTimeScale(float scale) {
    g_nextFrameTimeScale = scale;
}

void ChangeFrameTimeScale() {
    g_currFrameTimeScale = g_nextFrameTimeScale;
}

float GetFrameTimeScale() {
    return g_currFrameTimeScale;
}
