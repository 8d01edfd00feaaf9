/*
 * Checks how numbers are turned into range labels and how events reach the installed plugin. The
 * bucket functions are tested by table, mostly at the edges of a range. The event tests install an
 * EventLog, send events through LogEvent and compare the parameters that arrive.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/kit/Analytics.h"
#include "services/analytics/FlurryLib.h"

namespace {

TEST(Buckets, NameTheRangeThatHoldsAValue) {
    // A range includes its low end but not its high one: 149 is in 100-150, and 150 in 150-200.
    // Ranges count from `low`, so 260 falls in 250-750. The last is cut at `high` + 1, hence
    // 950-1001.
    const struct {
        int value, low, high, step, growth;
        // Growth widens each range by that much: with step 1 and growth 2 the widths are 1, 3 and
        // 5, giving 0, 1-4 and 4-9. INT_MAX needs a high end of 2^31, which an int cannot hold.
        const char* text;
    } cases[] = {
        {-1, 0, 100, 1, 0, "<0"},
        {0, 0, 100, 1, 0, "0"},
        {100, 0, 100, 1, 0, "100"},
        {101, 0, 100, 1, 0, ">100"},
        {149, 0, 1000, 50, 0, "100-150"},
        {150, 0, 1000, 50, 0, "150-200"},
        {990, 0, 1000, 50, 0, "950-1001"},
        {260, 250, 50000, 500, 0, "250-750"},
        {7, 0, 50, 0, -3, "7"},
        {0, 0, 50, 1, 2, "0"},
        {3, 0, 50, 1, 2, "1-4"},
        {4, 0, 50, 1, 2, "4-9"},
        {5, 9, 2, 1, 0, "<9"},
        {INT_MAX, 0, INT_MAX, 1 << 30, 0, "1073741824-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(GetRangeString(c.value, c.low, c.high, c.step, c.growth).GetString(), c.text);
    }
}

TEST(Buckets, WordDurationsAndCoins) {
    const std::pair<unsigned, const char*> durations[] = {
        {0, "<1 s"},   {59, "59 s"},    {60, "1 m"},    {3599, "59 m"},
        {3600, "1 h"}, {86399, "23 h"}, {86400, "1 d"}, {UINT_MAX, ">30 d"}};
    for (const auto& [seconds, text] : durations) {
        EXPECT_STREQ(GetTimeRangeString(seconds).GetString(), text);
    }
    const std::pair<int, const char*> coins[] = {
        {999, "< 1k"}, {1000, "1k - 5k"}, {499999, "250k - 500k"}, {500000, "> 500k"}};
    for (const auto& [count, text] : coins)
        EXPECT_STREQ(GetCoinRangeString(count).GetString(), text);
}

struct EventLog : kit::AnalyticsPlugin {
    void LogEvent(const std::string& name, const kit::EventParams& params, bool) override {
        events[name] = params;
    }

    std::map<std::string, kit::EventParams> events;
};

TEST(Analytics, SendsBucketsAndTheFirstOfTwoValues) {
    EventLog log;
    kit::InstallAnalytics(&log);
    LogEvent("Plain");
    // `Session` is already set to 3 by AddProgress, so the later `again` is dropped. 200000
    // seconds are 2.3 days, sent as 2 d.
    LogEvent("Full", FlurryParams()
                         .AddProgress(3, 250)
                         .AddPlayerAge(90, 200000)
                         .AddEarnings(700, 0)
                         .AddParam("ZoneIndex", -12)
                         .AddParam("Session", "again"));

    EXPECT_TRUE(log.events.at("Plain").empty());
    EXPECT_EQ(log.events.at("Full"), (kit::EventParams{{"Session", "3"},
                                                       {"RoundCount", ">100"},
                                                       {"AppRunTime", "1 m"},
                                                       {"TimeFromInstall", "2 d"},
                                                       {"GameCash", "500-1000"},
                                                       {"RewardCash", "<250"},
                                                       {"ZoneIndex", "-12"}}));
}

TEST(Analytics, OutlivesItsPlugin) {
    auto log = std::make_unique<EventLog>();
    const kit::AnalyticsPlugin* installed = log.get();
    kit::InstallAnalytics(log.get());
    log.reset();
    // The plugin's end must have taken it out of use; the old address is only compared.
    EXPECT_NE(&kit::Analytics(), installed);
    LogEvent("Dropped");
}

}  // namespace
