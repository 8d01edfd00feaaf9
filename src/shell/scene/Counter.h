#pragma once

/// What a number that counts up to `value` shows `t` seconds into `duration`: one power of ten a
/// tick, largest first. 2350 goes 1000, 2000, 2100, ...
int GetCounterX(int value, float t, float duration);

/// The same at `fraction` of the way, smallest units first, in runs long enough to watch. 2500
/// counts a hundred ones and then 24 hundreds.
int GetCounter(int value, float fraction);
