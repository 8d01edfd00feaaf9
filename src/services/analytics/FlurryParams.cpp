/*
 * Turns the facts of an analytics event into pairs of name and text. The typed adders word their
 * value as a number, a bucket or a time range and end in the text overload of AddParam, which does
 * the appending. Each adder returns the object, so calls chain and the entries keep the order of
 * the calls.
 */
#include "services/analytics/FlurryParams.h"

#include "services/analytics/Buckets.h"

using namespace QLX;

namespace {

constexpr int kMaxCount = 100;
constexpr int kMaxEarnings = 50000;
constexpr int kEarningsStep = 500;
/// What one video pays.
constexpr int kSmallestReward = 250;

}  // namespace

FlurryParams& FlurryParams::AddParam(const char* name, const char* value) {
    // The list is not searched for the name, so a repeated name is stored twice.
    m_params.Push({name, value});
    return *this;
}

FlurryParams& FlurryParams::AddParam(const char* name, int value) {
    CString<char> text;
    text.Format("%d", value);
    return AddParam(name, text.GetString());
}

FlurryParams& FlurryParams::AddRange(const char* name, int value, int low, int high, int step) {
    return AddParam(name, GetRangeString(value, low, high, step, 0).GetString());
}

FlurryParams& FlurryParams::AddCount(const char* name, int value) {
    return AddRange(name, value, 0, kMaxCount, 1);
}

FlurryParams& FlurryParams::AddDuration(const char* name, unsigned seconds) {
    return AddParam(name, GetTimeRangeString(seconds).GetString());
}

FlurryParams& FlurryParams::AddProgress(int session, int roundCount) {
    return AddCount("Session", session).AddCount("RoundCount", roundCount);
}

FlurryParams& FlurryParams::AddPlayerAge(unsigned appRunTime, unsigned timeFromInstall) {
    return AddDuration("AppRunTime", appRunTime).AddDuration("TimeFromInstall", timeFromInstall);
}

FlurryParams& FlurryParams::AddEarnings(int gameCash, int rewardCash) {
    // The two ranges start at different values, so their bucket edges differ: 0, 500, 1000 for
    // game cash, but 250, 750, 1250 for reward cash.
    return AddRange("GameCash", gameCash, 0, kMaxEarnings, kEarningsStep)
        .AddRange("RewardCash", rewardCash, kSmallestReward, kMaxEarnings, kEarningsStep);
}
