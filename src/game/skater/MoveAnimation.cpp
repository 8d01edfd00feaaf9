/*
 * Maps each move to a run of cells and plays it with a clock that counts frames, not seconds.
 * `Advance` converts time at the move's pace and `AdvanceFrames` moves the clock, while `GetCell`
 * turns the clock into a cell.
 */
#include "game/skater/MoveAnimation.h"

namespace {

enum class Playback { Once, Loop, PingPong };

struct Clip {
    int firstCell = 0;
    int frameCount = 1;
    float frameTime = 0.1f;
    Playback playback = Playback::Loop;
};

constexpr Clip ClipOf(Move move) {
    switch (move) {
        case Move::Riding: return {.firstCell = 0, .frameCount = 2};
        case Move::RidingUp: return {.firstCell = 2};
        case Move::TakingOff: return {3, 2, 0.1f, Playback::Once};
        case Move::Grinding:
        case Move::SpinningEven:
        case Move::SpinningOdd: return {.firstCell = 4};
        case Move::Nailed: return {.firstCell = 5};
        case Move::Landing: return {6, 2, 0.07f, Playback::Once};
        // Six frames over three cells: 8, 9, 10, 10, 9, 8.
        case Move::Falling: return {8, 6, 0.15f, Playback::PingPong};
        case Move::Crashed: return {11, 2, 0.9f, Playback::Once};
        case Move::Struck: return {.firstCell = 13, .playback = Playback::Once};
    }
    return {};
}

}  // namespace

bool MoveAnimation::Advance(float dt) {
    return AdvanceFrames(dt / ClipOf(m_move).frameTime);
}

bool MoveAnimation::AdvanceFrames(float frames) {
    const Clip clip = ClipOf(m_move);
    m_frameClock += frames;
    if (static_cast<int>(m_frameClock) < clip.frameCount) return false;

    if (clip.playback == Playback::Once) {
        // Holds the last frame. The end is then reported again after each further frame's time, so
        // a landing reports it after 0.14 seconds and every 0.07 from there.
        m_frameClock = clip.frameCount - 1;
    } else {
        // The remainder is kept, so the loop does not lose time.
        m_frameClock -= clip.frameCount;
    }
    return true;
}

int MoveAnimation::GetCell() const {
    const Clip clip = ClipOf(m_move);
    const int frame = static_cast<int>(m_frameClock);
    const bool goingBack = clip.playback == Playback::PingPong && frame >= clip.frameCount / 2;
    return clip.firstCell + (goingBack ? clip.frameCount - frame - 1 : frame);
}
