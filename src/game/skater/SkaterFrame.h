#pragma once

#include "framework/core/Array.h"
#include "framework/core/Transform.h"

/// The rider as he looked after one step.
struct SkaterFrame {
    QLX::Transform body;
    QLX::Vec3 position;
    int cell = 0;
    bool mirror = false;
    QLX::Transform board;
    bool boardLoose = false;
};

/// Five seconds of steps.
inline constexpr int kSkaterFrameCount = 400;

/// The ring that the replays are drawn from, and the record in it that is written next.
inline QLX::Array<SkaterFrame> g_skaterFrames;
inline int g_skaterFrameIndex = 0;

/// Starts writing at the ring's beginning. The records of the last round stay until overwritten.
void RestartSkaterFrames();
void RecordSkaterFrame(const SkaterFrame& frame);
/// Where the record of `steps` steps before the newest one lies in the ring.
int GetSkaterFrameIndex(int steps);
