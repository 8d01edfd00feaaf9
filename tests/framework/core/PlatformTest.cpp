/*
 * Checks the services around the core: singletons, clock and random source, termination callbacks
 * and unzipping. Several tests work on state shared by the whole process, so they clear or restore
 * it themselves.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/QLXPlatform.h"
#include "framework/core/Singleton.h"
#include "framework/core/Unzip.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Random.h"

using namespace QLX;

namespace {

struct SlowToMake : Singleton<SlowToMake> {
    SlowToMake() {
        ++made;
        // The pause between counting and finishing gives other threads time to start a second
        // object or to see this one unfinished.
        QLXPlatform::Sleep(5);
        whole = true;
    }

    static inline std::atomic<int> made = 0;
    bool whole = false;
};

TEST(SingletonThreads, FirstUseFromManyThreadsMakesOneWholeObject) {
    // An instance left by another test would keep the constructor from running, and the count must
    // be reset after it is gone.
    SlowToMake::Destroy();
    SlowToMake::made = 0;
    std::vector<std::thread> threads(8);
    for (std::thread& thread : threads) {
        thread = std::thread([] { EXPECT_TRUE(SlowToMake::GetInstance()->whole); });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(SlowToMake::made, 1);
}

TEST(Singleton, IsRemadeAfterDestroyButNotAfterALocalObjectDies) {
    // Marks the current instance. A new one would read true again, so false below proves that the
    // local object's end left it in place.
    SlowToMake::GetInstance()->whole = false;
    { const SlowToMake local; }
    EXPECT_FALSE(SlowToMake::GetInstance()->whole);
    SlowToMake::Destroy();
    EXPECT_TRUE(SlowToMake::GetInstance()->whole);
}

TEST(QLXPlatform, TakesTimeAndChanceFromTheEngine) {
    // One nanosecond short of two seconds, to show that the time is cut and not rounded.
    engine::UseSimulatedClock(std::chrono::nanoseconds(1'999'999'999));
    EXPECT_EQ(QLXPlatform::GetEpochTime(), 1U);
    // Put back so that later tests do not run on the simulated clock.
    engine::UseSystemClock();
    engine::SeedRandom(5489);
    EXPECT_EQ(QLXPlatform::GetRandom(), 3499211612U);
}

TEST(QLXPlatform, TerminatesOnceInReverseOrder) {
    QLXPlatform::ClearDebugLog();
    QLXPlatform::RegisterTermination([] { QLXPlatform::DebugOutput("first"); });
    QLXPlatform::RegisterTermination([] { QLXPlatform::DebugOutput("second"); });
    QLXPlatform::Terminate();
    // The callbacks are used up by the first call, so the second must add nothing to the log.
    QLXPlatform::Terminate();
    EXPECT_STREQ(QLXPlatform::GetDebugLog(), "secondfirst");
}

TEST(Unzip, ReportsTheWholeSizeAndRefusesACutStream) {
    const std::vector<unsigned char> plain(1000, 'x');
    std::array<unsigned char, 100> packed{};
    // Goes in as the room available and comes back as the number of bytes written.
    uLongf size = packed.size();
    ASSERT_EQ(compress(packed.data(), &size, plain.data(), plain.size()), Z_OK);

    char start[5] = "....";
    // Only three bytes may be stored, yet the whole size of 1000 is returned. The fourth dot shows
    // that nothing more was written.
    EXPECT_EQ(UnzipData(packed.data(), size, start, 3), 1000U);
    EXPECT_STREQ(start, "xxx.");
    EXPECT_EQ(UnzipData(packed.data(), size - 1, start, 3), 0U);

    Array<unsigned char> appended{'>'};
    EXPECT_TRUE(UnzipData(packed.data(), size, appended));
    EXPECT_FALSE(UnzipData(packed.data(), size - 1, appended));
    // The '>' and 1000 bytes; the failed second call must leave nothing behind.
    EXPECT_EQ(appended.GetCount(), 1001);
}

}  // namespace
