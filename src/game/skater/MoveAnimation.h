#pragma once

/// What the rider is seen doing, in the order of a run: on the ramp, in the air, and down.
enum class Move {
    Riding,
    Grinding,
    RidingUp,
    TakingOff,
    SpinningEven,
    SpinningOdd,
    Nailed,  ///< A tap was rated, and he will land.
    Landing,
    Falling,  ///< A tap failed, and he will crash.
    Crashed,
    Struck,  ///< The loose board has hit him where he lies.
};

/// Plays the moves' cells of the rider's sheet.
class MoveAnimation {
public:
    static constexpr int kFakieCell = 2;
    static constexpr int kBoardCell = 14;

    /// Starts `move` from its first cell.
    void Play(Move move) {
        m_move = move;
        m_frameClock = 0;
    }
    /// Lets `dt` seconds pass at the move's own pace. True when the move has reached its end.
    bool Advance(float dt);
    bool AdvanceFrames(float frames);

    Move GetMove() const { return m_move; }
    int GetCell() const;

private:
    Move m_move = Move::Riding;
    float m_frameClock = 0;
};
