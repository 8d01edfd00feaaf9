#pragma once

/// Seconds since the last `ShakeScreen`. The game screen advances it, and shakes its view while it
/// is small.
inline float g_shakeTime = 10;

inline void ShakeScreen() {
    g_shakeTime = 0;
}
