#pragma once

#include "framework/core/CString.h"

/// Analytics events carry coarse buckets in place of raw numbers.

/// Cuts `low` to `high` into buckets, the first `step` wide and each `growth` wider than the one
/// before; the last takes in a remainder. Gives "<low", ">high", "7" for a bucket one wide, or
/// "100-150", whose second figure is one past the bucket.
QLX::CString<char> GetRangeString(int value, int low, int high, int step, int growth);
/// Whole days, hours, minutes or seconds, whichever is the largest that fits: "23 h".
QLX::CString<char> GetTimeRangeString(unsigned seconds);
QLX::CString<char> GetCoinRangeString(int coins);
const char* GetBooleanString(bool value);
