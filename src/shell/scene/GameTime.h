#pragma once

/// Seconds of game time in one call of `Simulate`.
inline constexpr float kSimulationStep = 0.0125f;

/// Scales the time of every frame before it is cut into steps.
inline float g_timeScale = 1;

/// Only a flag: the steps go on, and each screen decides what stands still.
void PauseGame(bool paused);
bool IsGamePaused();

/// Makes the next step `scale` times as long. Slow motion has to be asked for in every step.
void NextFrameTimeScale(float scale);
/// Ends a step: the scale asked for becomes the current one.
void ChangeFrameTimeScale();
float GetFrameTimeScale();
