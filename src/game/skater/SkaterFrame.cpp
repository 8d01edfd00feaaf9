/*
 * Keeps a fixed ring of frames whose write index wraps, so the newest record lies just before that
 * index.
 */
#include "game/skater/SkaterFrame.h"

void RestartSkaterFrames() {
    g_skaterFrameIndex = 0;
    g_skaterFrames.Resize(kSkaterFrameCount);
}

void RecordSkaterFrame(const SkaterFrame& frame) {
    g_skaterFrames[g_skaterFrameIndex] = frame;
    g_skaterFrameIndex = (g_skaterFrameIndex + 1) % kSkaterFrameCount;
}

int GetSkaterFrameIndex(int steps) {
    // With the index at 0 and no steps this gives -1, which becomes 399.
    const int index = (g_skaterFrameIndex - steps - 1) % kSkaterFrameCount;
    return index < 0 ? index + kSkaterFrameCount : index;
}
