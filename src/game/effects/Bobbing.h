#pragma once

/// A spectator's rhythm: two poses in turn.
struct Bobbing {
    static constexpr int kPoses = 2;

    void Advance(float dt) {
        phase += rate * dt;
        if (phase >= kPoses) phase -= kPoses;
    }
    /// 0 or 1.
    int GetPose() const { return static_cast<int>(phase) % kPoses; }

    float phase = 0;
    float rate = 0;  ///< Poses in a second.
};
