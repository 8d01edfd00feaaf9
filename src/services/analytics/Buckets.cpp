/*
 * Turns raw numbers into short texts for analytics, so that nearby values share one text.
 * `GetRangeString` handles values outside the limits itself and leaves the rest to `FindBucket`,
 * which walks the buckets upwards from `low`. Times pick a unit first and then reuse the same
 * function, while coins go through a fixed table.
 */
#include "services/analytics/Buckets.h"

#include <algorithm>

using namespace QLX;

namespace {

struct TimeUnit {
    unsigned seconds;
    int most;
    const char* suffix;
};

// Largest unit first, because the loop takes the first one that fits.
constexpr TimeUnit kTimeUnits[] = {{86400, 30, " d"}, {3600, 24, " h"}, {60, 60, " m"}};
constexpr TimeUnit kSeconds = {1, 60, " s"};

struct CoinRange {
    int below;
    const char* text;
};

// Must stay in ascending order, since the first bound above the value wins: 5000 is not below
// 5000, so it gives "5k - 10k".
constexpr CoinRange kCoinRanges[] = {
    {1000, "< 1k"},         {5000, "1k - 5k"},       {10000, "5k - 10k"},    {50000, "10k - 50k"},
    {100000, "50k - 100k"}, {250000, "100k - 250k"}, {500000, "250k - 500k"}};

/// Wider than the values, so that the figure past the last bucket cannot overflow.
struct Bucket {
    long long first;
    long long width;
    long long end;
};

Bucket FindBucket(int value, int low, int high, int step, int growth) {
    const long long rangeEnd = high + 1LL;
    long long first = low;
    // A width of at least 1 that never shrinks makes each round advance, so the loop ends even for
    // a zero step or a negative growth.
    for (long long width = std::max(step, 1);; width += std::max(growth, 0)) {
        const long long end = first + width;
        // When what is left is narrower than this bucket, the bucket takes it in. With 0 to 10 in
        // steps of 4, the bucket from 4 would end at 8 and leave 3, so a value of 5 gives "4-11".
        if (rangeEnd - end < width) return {first, width, rangeEnd};
        if (value < end) return {first, width, end};
        first = end;
    }
}

CString<char> GetTimeString(unsigned seconds, const TimeUnit& unit) {
    // Division drops the rest, and buckets of width 1 print a single figure: 90000 seconds give "1
    // d", 40 days give ">30 d" and 0 seconds give "<1 s".
    return GetRangeString(static_cast<int>(seconds / unit.seconds), 1, unit.most, 1, 0) +
           unit.suffix;
}

}  // namespace

CString<char> GetRangeString(int value, int low, int high, int step, int growth) {
    CString<char> text;
    if (value < low) {
        text.Format("<%d", low);
    } else if (value > high) {
        text.Format(">%d", high);
    } else if (const Bucket bucket = FindBucket(value, low, high, step, growth);
               bucket.width == 1) {
        text.Format("%lld", bucket.first);
    } else {
        text.Format("%lld-%lld", bucket.first, bucket.end);
    }
    return text;
}

CString<char> GetTimeRangeString(unsigned seconds) {
    for (const TimeUnit& unit : kTimeUnits) {
        if (seconds >= unit.seconds) return GetTimeString(seconds, unit);
    }
    return GetTimeString(seconds, kSeconds);
}

CString<char> GetCoinRangeString(int coins) {
    for (const CoinRange& range : kCoinRanges) {
        if (coins < range.below) return range.text;
    }
    return "> 500k";
}

const char* GetBooleanString(bool value) {
    return value ? "true" : "false";
}
