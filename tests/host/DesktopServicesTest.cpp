/*
 * Checks the desktop implementations of ads, sharing, leaderboards and analytics through the
 * global entry points that the game uses, with a temporary directory for each test. The fixture is
 * itself the `Outside` that the services talk to, so opened addresses, clipboard text and log
 * lines land in its members, where the tests read them back. `Restart` builds the services again
 * over the same directory, which shows what survived on disk. Where a test has to give up root or
 * limit memory, it works in a child process and returns its verdict as the exit status, so that
 * the loss ends with the child.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/desktop/DesktopServices.h"
#include "host/desktop/Outside.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "services/ads/AdController.h"
#include "support/Child.h"
#include "support/Fifo.h"
#include "support/TempDir.h"

using AdService::_adcontroller;
using AdService::AdState;
using AdService::AdType;
namespace fs = std::filesystem;

namespace {

// 256 MiB, an eighth of the 2 GiB file in the test of oversized scores, so an attempt to load that
// file whole must fail.
constexpr rlim_t kMemoryToSpare = rlim_t{256} << 20;

/// Lets the process map only `bytes` more than it has mapped already, so that more fails.
bool LimitMemory(rlim_t bytes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // The sanitizers map terabytes for their shadow.
    (void)bytes;
    // Counts as success, so that a sanitized build still runs the caller's test, only without a
    // limit.
    return true;
#else
    rlim_t pages = 0;
    // The first number in statm is the mapped size in pages. If it cannot be read, `pages` stays 0
    // and the function returns false.
    std::ifstream("/proc/self/statm") >> pages;
    // RLIMIT_AS caps address space, not memory in use, so the base has to be all that is mapped.
    // With 50,000 pages of 4,096 bytes and 256 MiB to spare, the limit is 204,800,000 +
    // 268,435,456 = 473,235,456 bytes.
    const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + bytes;
    const rlimit memory{.rlim_cur = limit, .rlim_max = limit};
    return pages > 0 && setrlimit(RLIMIT_AS, &memory) == 0;
#endif
}

class DesktopServicesTest : public testing::Test, protected Outside {
protected:
    // The directory and the sink have to be in place before `Restart`, because building the
    // services already reads scores.txt and may log about it.
    DesktopServicesTest() {
        engine::SetWritableDirectory(m_data.Path());
        engine::SetLogSink([this](auto, auto, std::string_view text) { m_log.emplace_back(text); });
        Restart();
    }
    // The sink captures `this`. Members are destroyed only after this body, so no line can reach
    // `m_log` once it is gone.
    ~DesktopServicesTest() override { engine::SetLogSink({}); }

    /// The scores on the board, the best first.
    std::vector<int> Scores() const {
        // Nothing is sorted here: the order is the board's own, so a comparison with the result
        // tests the ranking as well.
        std::vector<int> scores;
        for (const auto& entry : m_services->leaderboard.GetEntries())
            scores.push_back(entry.score);
        return scores;
    }

    /// The lines of the log that name `file`.
    size_t Mentions(const std::string& file) const {
        // Matches substrings and counts a line once, however often it names the file. A line about
        // scores.txt.bad therefore counts for scores.txt too.
        return std::ranges::count_if(
            m_log, [&](auto& line) { return line.find(file) != std::string::npos; });
    }

    // `emplace` destroys the old services before it builds the new ones, so two never share the
    // directory. The cast is made here because `Outside` is a protected base, which code inside
    // `std::optional` could not convert to.
    void Restart() { m_services.emplace(static_cast<Outside&>(*this)); }

    // The address is recorded even when there is no browser, so `m_opened` shows every attempt.
    bool OpenInBrowser(const std::string& url) override {
        m_opened.push_back(url);
        return m_hasBrowser;
    }
    bool CopyToClipboard(const std::string& text) override {
        m_clipboard = text;
        return true;
    }
    std::string DescribePath(const std::string& path) const override { return path; }

    TempDir m_data;
    // Declared after `m_data`, so the services are destroyed while their directory still exists.
    std::optional<DesktopServices> m_services;
    std::vector<std::string> m_opened;
    std::string m_clipboard;
    bool m_hasBrowser = true;
    std::vector<std::string> m_log;
};

TEST_F(DesktopServicesTest, OpensOnlyWebAddresses) {
    // The rejected addresses have a foreign scheme, the look of a command line option, no text, a
    // leading space, a space inside or a line break.
    for (const char* url : {"market://details?id=x", "file:///etc/passwd", "--help", "",
                            " https://example.org", "https://example.org/a b", "http://a\nb"}) {
        EXPECT_FALSE(_adcontroller.OpenURL(url)) << url;
    }
    EXPECT_TRUE(_adcontroller.OpenURL("https://example.org/?a=1&b=$(x)"));
    // The accepted address arrives with its shell characters unchanged, and being alone in the
    // list it proves that none of the others got as far as the browser.
    EXPECT_EQ(m_opened, std::vector<std::string>{"https://example.org/?a=1&b=$(x)"});
}

TEST_F(DesktopServicesTest, WithoutABrowserItShowsTheAddress) {
    m_hasBrowser = false;
    EXPECT_FALSE(_adcontroller.OpenURL("https://example.org"));
    EXPECT_TRUE(m_services->notice.GetText().ends_with("https://example.org"));
}

TEST_F(DesktopServicesTest, ShareCopiesTheMessageAndTellsTheTruthAboutTheGif) {
    _adcontroller.Share({.description = "I scored \"207\"", .imagePath = "/saves/share.gif"});
    EXPECT_EQ(m_clipboard, "I scored \"207\"");
    EXPECT_TRUE(m_services->notice.GetText().ends_with("/saves/share.gif"));

    // Without an `imagePath` there is no GIF to point to, so the notice has to say so instead of
    // repeating the earlier path.
    _adcontroller.Share({.description = "again"});
    EXPECT_TRUE(m_services->notice.GetText().ends_with("could not be saved."));
}

TEST_F(DesktopServicesTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
    _adcontroller.FetchAd(AdType::RewardedVideo, "video");
    // One fetch serves three showings, so the video must be ready again after each end. The last
    // round is a closed one, to show that the Completed of the round before does not linger.
    for (const bool watched : {false, true, false}) {
        ASSERT_EQ(_adcontroller.GetAdState(AdType::RewardedVideo, "video"), AdState::Ready);
        _adcontroller.ShowAd(AdType::RewardedVideo, "video");
        // Stops half a second short of the end, where the result must still be open. The further
        // second below takes an unclosed card to kSeconds + 0.5, past its end.
        m_services->Update(HouseAds::kSeconds - 0.5f);
        EXPECT_EQ(_adcontroller.GetIncentiveResult("video"), AdState::Showing);

        if (!watched) m_services->card.Close();
        m_services->Update(1);
        EXPECT_FALSE(m_services->card.IsOpen());
        EXPECT_EQ(_adcontroller.GetIncentiveResult("video"),
                  watched ? AdState::Completed : AdState::Closed);
    }
}

TEST_F(DesktopServicesTest, HasNoCrossPromotion) {
    _adcontroller.FetchAd(AdType::Interstitial, "promo");
    _adcontroller.ShowAd(AdType::Interstitial, "promo");
    EXPECT_EQ(_adcontroller.GetAdState(AdType::Interstitial, "promo"), AdState::Failed);
    EXPECT_FALSE(m_services->card.IsOpen());
}

TEST_F(DesktopServicesTest, KeepsTheBestScoresOverARestart) {
    // Nine different scores compete for eight places: the second 90 adds no entry, and 5 drops
    // out.
    for (const int score : {5, 90, 20, 90, 70, 30, 10, 60, 40, 50}) {
        kit::Leaderboards().SubmitScore("board", score);
    }
    Restart();
    EXPECT_EQ(Scores(), (std::vector{90, 70, 60, 50, 40, 30, 20, 10}));
}

TEST_F(DesktopServicesTest, KeepsTheLinesThatParseAndTheFileAsItWasBeforeWritingIt) {
    const std::string good = "9000 1767000000\n8000 1767000100\n";
    // In turn: a letter inside the number, a score beyond the range of int, words after a complete
    // entry, no number at all, and control characters.
    for (const char* bad :
         {"9x9 1767000000", "99999999999 1767000000", "9000 1767000000 more", "-", "\x01\x02"}) {
        // The copy from the round before would otherwise hold the name, and this round's copy
        // would go to another one.
        fs::remove_all(m_data.PathOf("scores.txt.bad"));
        // The bad line comes first, so the good ones are found only if parsing goes on after a
        // failure.
        const std::string damaged = bad + std::string("\n") + good;
        m_data.Write("scores.txt", damaged);
        // Cleared once per round, so the counts at the end cover both restarts.
        m_log.clear();
        Restart();
        EXPECT_EQ(Scores(), (std::vector{9000, 8000})) << bad;
        EXPECT_EQ(m_data.Read("scores.txt.bad"), damaged) << bad;

        kit::Leaderboards().SubmitScore("board", 4321);
        // Compares whole lines, so the second number of each entry has to survive the rewriting as
        // well as the score.
        EXPECT_EQ(m_data.Read("scores.txt").substr(0, good.size()), good) << bad;
        Restart();
        EXPECT_EQ(Scores(), (std::vector{9000, 8000, 4321})) << bad;
        EXPECT_EQ(m_data.Read("scores.txt.bad"), damaged) << bad;
        // Both counts are 1 because a single line names both files. The second restart reads a
        // file without damage and adds no line.
        EXPECT_EQ(Mentions("scores.txt"), 1u) << bad << ": " << testing::PrintToString(m_log);
        EXPECT_EQ(Mentions("scores.txt.bad"), 1u) << bad;
    }

    // Blank lines are no damage, and an earlier copy is not written over.
    m_data.Write("scores.txt", "\n 70 1767000000 \r\n\n");
    m_log.clear();
    Restart();
    EXPECT_EQ(Scores(), std::vector{70});
    // The last round of the loop left its scores.txt.bad behind, so this copy has to go to
    // scores.txt.bad.2. The count below also covers the restart with blank lines, which must log
    // nothing.
    m_data.Write("scores.txt", "70 1767000000\nx\n");
    Restart();
    EXPECT_EQ(m_data.Read("scores.txt.bad.2"), "70 1767000000\nx\n");
    EXPECT_EQ(Mentions("scores.txt"), 1u) << testing::PrintToString(m_log);
}

TEST_F(DesktopServicesTest, LeavesScoresThatCannotBeReadAsTheyAreAndSaysWhy) {
    const std::string scores = m_data.PathOf("scores.txt");
    const std::string text = "9000 1767000000\n8000 1767000100\n";
    const struct {
        const char* what;
        std::function<void()> make;
        const char* why;
    } cases[] = {
        {"a FIFO", [&] { MakeFifo(scores); }, "it is not a regular file"},
        {"a folder", [&] { fs::create_directory(scores); }, "it is not a regular file"},
        {"a file the player may not read",
         [&] {
             m_data.Write("scores.txt", text);
             fs::permissions(scores, fs::perms::none);
         },
         "Permission denied"},
    };
    // The child, which is not root, writes here.
    fs::permissions(m_data.Path(), fs::perms::all);
    for (const auto& c : cases) {
        c.make();
        // Looks at the path itself without opening it, which for a FIFO could wait for ever. The
        // same look after the child shows whether the obstacle was replaced.
        const fs::file_type type = fs::symlink_status(scores).type();
        const int status = RunInChild([&] {
            m_log.clear();
            // Root may read a file whatever its permissions say, so as root the last case would
            // not fail at all.
            if (!GiveUpRoot()) return false;
            Restart();
            // The board has to go on working in memory, where the second 70 adds no entry. One
            // mention in the log after three scores shows that the reason is not repeated with
            // each.
            for (const int score : {70, 80, 70}) kit::Leaderboards().SubmitScore("board", score);
            const bool said =
                Mentions("scores.txt") == 1 && m_log.back().find(c.why) != std::string::npos;
            // A failed expectation in the child would not reach the parent's results, so the log
            // goes to stderr and only the verdict travels back.
            if (!said) std::fprintf(stderr, "%s\n", testing::PrintToString(m_log).c_str());
            return said && Scores() == std::vector{80, 70};
        });
        EXPECT_EQ(status, 0) << c.what;
        EXPECT_EQ(fs::symlink_status(scores).type(), type) << c.what;
        if (type == fs::file_type::regular) {
            // The parent need not be root either, so it restores the right to read before it
            // compares the text.
            fs::permissions(scores, fs::perms::owner_read);
            EXPECT_EQ(m_data.Read("scores.txt"), text) << c.what;
        }
        EXPECT_FALSE(m_data.Has("scores.txt.bad")) << c.what;
        fs::remove_all(scores);
    }
}

TEST_F(DesktopServicesTest, LeavesScoresTooLargeToReadAsTheyAre) {
    // Sparse, so it takes no room on the disk.
    const std::string scores = m_data.Write("scores.txt", "9000 1767000000\n");
    // One byte more than an int can count: 2,147,483,648. The conversion comes before the
    // addition, which would overflow in int.
    constexpr uintmax_t kSize = uintmax_t{std::numeric_limits<int>::max()} + 1;
    fs::resize_file(scores, kSize);
    const int status = RunInChild([&] {
        m_log.clear();
        // A file that cannot be read whole is not worth the memory of a part of it.
        if (!LimitMemory(kMemoryToSpare)) return false;
        Restart();
        kit::Leaderboards().SubmitScore("board", 70);
        const bool said = Mentions("scores.txt") == 1 &&
                          m_log.back().find("too large to read") != std::string::npos;
        if (!said) std::fprintf(stderr, "%s\n", testing::PrintToString(m_log).c_str());
        return said && Scores() == std::vector{70};
    });
    EXPECT_EQ(status, 0);
    // The size and the missing copy show that the file was neither rewritten nor moved aside when
    // the new score came.
    EXPECT_EQ(fs::file_size(scores), kSize);
    EXPECT_FALSE(m_data.Has("scores.txt.bad"));
}

TEST_F(DesktopServicesTest, TheAnalyticsLogStaysBoundedAndKeepsTheNewest) {
    // Makes each event longer than 1,000 bytes, so the loop logs over a million in all.
    const std::string padding(1000, 'x');
    for (int i = 0; i < 1000; ++i) {
        kit::Analytics().LogEvent("Event", {{"A", padding}, {"N", std::to_string(i)}}, false);
    }
    EXPECT_TRUE(m_data.Read("analytics.log").ends_with(" N=\"999\"\n"));
    for (const char* file : {"analytics.log", "analytics.log.old"}) {
        EXPECT_LE(m_data.Read(file).size(), AnalyticsLog::kMaxFileBytes);
    }
}

TEST_F(DesktopServicesTest, TheAnalyticsLogAppendsOnlyToAFileOfItsOwnAndSaysSoOnce) {
    const TempDir outside;
    // Lies outside the data directory, so a write that follows either kind of link would change
    // it, which the last line of the test checks.
    const std::string target = outside.Write("file", "untouched\n");
    const std::string log = m_data.PathOf("analytics.log");
    const struct {
        const char* what;
        std::function<void()> make;
        // Whether the obstacle gives way to a new file. A folder does not, and then the events are
        // not written.
        bool replaced;
    } cases[] = {
        {"a FIFO", [&] { MakeFifo(log); }, true},
        {"a link", [&] { fs::create_symlink(target, log); }, true},
        {"a hard link", [&] { fs::create_hard_link(target, log); }, true},
        {"a folder", [&] { fs::create_directory(log); }, false},
    };
    for (const auto& c : cases) {
        c.make();
        m_log.clear();
        // Opening a FIFO for writing can wait for a reader that never comes, so that the calls
        // return at all is part of the test.
        EXPECT_TRUE(FinishesWithoutAPeer(log, [this] {
            Restart();
            for (int i = 0; i < 2; ++i) kit::Analytics().LogEvent("Event", {}, false);
        })) << c.what;
        EXPECT_EQ(Mentions(log), 1u) << c.what << ": " << testing::PrintToString(m_log);
        if (c.replaced) {
            // Reading a FIFO would wait for a writer.
            const bool own =
                fs::is_regular_file(fs::symlink_status(log)) && fs::hard_link_count(log) == 1;
            EXPECT_TRUE(own) << c.what;
            // Two events make two lines, so the one that met the obstacle is not lost.
            if (own) {
                EXPECT_EQ(std::ranges::count(m_data.Read("analytics.log"), '\n'), 2) << c.what;
            }
        } else {
            EXPECT_TRUE(fs::is_directory(log)) << "it still stands";
        }
        fs::remove_all(log);
    }
    EXPECT_EQ(outside.Read("file"), "untouched\n");
}

TEST_F(DesktopServicesTest, SaysOnceThatTheAnalyticsLogCannotBeOpened) {
    // Written after the fixture has built the services. No restart is needed, because the failure
    // shows when an event is logged.
    const std::string log = m_data.Write("analytics.log", "earlier\n");
    fs::permissions(log, fs::perms::none);
    fs::permissions(m_data.Path(), fs::perms::all);
    const int status = RunInChild([&] {
        m_log.clear();
        if (!GiveUpRoot()) return false;
        for (int i = 0; i < 2; ++i) kit::Analytics().LogEvent("Event", {}, false);
        const bool said =
            Mentions(log) == 1 && m_log.back().find("Permission denied") != std::string::npos;
        if (!said) std::fprintf(stderr, "%s\n", testing::PrintToString(m_log).c_str());
        return said;
    });
    EXPECT_EQ(status, 0);
    fs::permissions(log, fs::perms::owner_read);
    EXPECT_EQ(m_data.Read("analytics.log"), "earlier\n");
}

TEST_F(DesktopServicesTest, SaysWhenTheScoresCannotBeWritten) {
    // A folder that is not empty holds the name scores.txt.new, which the scores need on their way
    // to scores.txt. Unlike missing permissions, this stops root too.
    fs::create_directories(m_data.PathOf("scores.txt.new/inside"));
    kit::Leaderboards().SubmitScore("board", 70);
    EXPECT_EQ(Mentions("could not write " + m_data.PathOf("scores.txt")), 1u)
        << testing::PrintToString(m_log);
    EXPECT_FALSE(m_data.Has("scores.txt"));
}

TEST_F(DesktopServicesTest, AFullAnalyticsLogThatCannotBeMovedAsideIsNoLongerWritten) {
    fs::create_directories(m_data.PathOf("analytics.log.old/inside"));
    // Exactly full, so the first event already requires the move to analytics.log.old, where a
    // folder that is not empty stands in the way. The second event must neither repeat the message
    // nor let the file grow.
    m_data.Write("analytics.log", std::string(AnalyticsLog::kMaxFileBytes, 'x'));
    for (int i = 0; i < 2; ++i) kit::Analytics().LogEvent("Event", {}, false);
    EXPECT_EQ(Mentions(m_data.PathOf("analytics.log.old")), 1u) << testing::PrintToString(m_log);
    EXPECT_EQ(fs::file_size(m_data.PathOf("analytics.log")), AnalyticsLog::kMaxFileBytes);
}

}  // namespace
