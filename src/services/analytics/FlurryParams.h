#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"

/// The parameters of one analytics event. Calls chain:
///
///     LogEvent("RoundQuit", FlurryParams().AddProgress(session, rounds).AddCount("RampCount", n));
///
/// A name that is added twice goes out with its first value.
class FlurryParams {
public:
    struct FlurryParam {
        QLX::CString<char> name;
        QLX::CString<char> value;
    };

    FlurryParams& AddParam(const char* name, const char* value);
    /// In plain decimal.
    FlurryParams& AddParam(const char* name, int value);

    /// As its bucket among those `step` wide from `low` to `high`.
    FlurryParams& AddRange(const char* name, int value, int low, int high, int step);
    /// The usual range: exact from 0 to 100.
    FlurryParams& AddCount(const char* name, int value);
    /// As `GetTimeRangeString` words it.
    FlurryParams& AddDuration(const char* name, unsigned seconds);

    /// "Session" and "RoundCount", as counts.
    FlurryParams& AddProgress(int session, int roundCount);
    /// "AppRunTime" and "TimeFromInstall", as durations in seconds.
    FlurryParams& AddPlayerAge(unsigned appRunTime, unsigned timeFromInstall);
    /// "GameCash" (earned in rounds) and "RewardCash" (earned from videos), in buckets of 500.
    FlurryParams& AddEarnings(int gameCash, int rewardCash);

    const QLX::Array<FlurryParam>& GetParams() const { return m_params; }

private:
    QLX::Array<FlurryParam> m_params;
};
