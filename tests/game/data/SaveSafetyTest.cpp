#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <set>

#include "game/data/SaveFile.h"
#include "platform/engine/Log.h"
#include "support/FreshGameData.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using Names = std::set<std::string>;

constexpr const char* kSave = "vertigan.save";
constexpr const char* kDraft = "vertigan.save.new";
constexpr int kLost = -1;

/// Saves a record that bears its number at both ends, and whose length differs from the last one's.
bool SaveRecord(int number) {
    SaveState& state = *SaveState::GetInstance();
    state.Reset();
    state.SetUserData({.cash = number});
    state.UnlockHero(number % 50);
    state.SetTimer(TIMER_PLAY, number);
    return SaveGameData();
}

int LoadRecord() {
    LoadGameData();
    const SaveState& state = *SaveState::GetInstance();
    const int number = state.GetUserData()->cash;
    return number > 0 && state.GetTime(TIMER_PLAY) == number ? number : kLost;
}

nanoseconds TimeOneSave() {
    std::array<nanoseconds, 9> times{};
    for (nanoseconds& time : times) {
        const auto start = steady_clock::now();
        SaveRecord(1);
        time = steady_clock::now() - start;
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

Names FilesIn(const TempDir& folder) {
    Names names;
    for (const auto& file : fs::directory_iterator(folder.Path())) {
        names.insert(file.path().filename());
    }
    return names;
}

pid_t StartChild(auto work) {
    const pid_t child = fork();
    if (child == 0) _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

/// The child's wait status, which is 0 when its work returned true.
int Await(pid_t child) {
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status;
}

/// The kernel sends the signal, so the moment does not depend on when another process gets to run.
bool KillThisProcessIn(nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_value = {.tv_sec = delay / 1s, .tv_nsec = (delay % 1s).count()}};
    timer_t timer{};
    return timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 &&
           timer_settime(timer, 0, &when, nullptr) == 0;
}

/// Permissions mean nothing to root.
bool GiveUpRoot() {
    constexpr uid_t kNobody = 65534;
    return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

/// A folder, and the processes that one after the other save into it until they are killed.
class Victim {
public:
    ~Victim() { munmap(&m_progress, sizeof m_progress); }

    void Start(nanoseconds delay) {
        engine::SetWritableDirectory(m_folder.Path());
        m_child = StartChild([&] {
            // A new process spends its first save on page faults, so that one does not count.
            if (!SaveNext() || !KillThisProcessIn(delay)) return false;
            while (SaveNext()) continue;
            return false;
        });
    }

    void CheckRemains() {
        const int status = Await(m_child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        engine::SetWritableDirectory(m_folder.Path());
        const int number = LoadRecord();
        EXPECT_TRUE(number == m_progress.finished || number == m_progress.begun)
            << "found " << number << " after a kill while saving " << m_progress.begun;
        Names files = FilesIn(m_folder);
        files.erase(kDraft);
        EXPECT_EQ(files, Names{kSave});
    }

    bool DiedSaving() const { return m_progress.begun != m_progress.finished; }
    bool LeftDraft() const { return m_folder.Has(kDraft); }

private:
    /// By the records' numbers, in memory that outlives the child.
    struct Progress {
        std::atomic<int> begun;
        std::atomic<int> finished;
    };

    bool SaveNext() {
        const bool saved = SaveRecord(++m_progress.begun);
        m_progress.finished = m_progress.begun.load();
        return saved;
    }

    TempDir m_folder;
    pid_t m_child = 0;
    Progress& m_progress = *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                                      MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

class SaveSafety : public testing::Test {
protected:
    SaveSafety() {
        engine::SetLogSink([this](auto, auto, std::string_view text) { log += text; });
        EXPECT_TRUE(SaveRecord(1));
    }
    ~SaveSafety() override { engine::SetLogSink({}); }

    Names Files() const { return FilesIn(fresh.folder); }

    FreshGameData fresh;
    std::string log;
};

TEST_F(SaveSafety, AKillAtAnyMomentLeavesTheEarlierRecordOrTheNewOne) {
    constexpr int kKills = 1000;
    // Side by side, because each spends most of its life waiting for the disk.
    std::array<Victim, 40> victims;
    std::mt19937 random;
    std::uniform_int_distribution<int64_t> moment(1, 3 * TimeOneSave().count());
    int killsInSave = 0;
    int killsWithDraft = 0;

    for (size_t kills = 0; kills < kKills && !HasFailure(); kills += victims.size()) {
        for (Victim& victim : victims) victim.Start(nanoseconds(moment(random)));
        for (Victim& victim : victims) {
            victim.CheckRemains();
            killsInSave += victim.DiedSaving();
            killsWithDraft += victim.LeftDraft();
        }
    }

    std::printf("%d kills fell in a save, and %d left a draft\n", killsInSave, killsWithDraft);
    EXPECT_GT(killsInSave, kKills / 2) << "too few to show anything";
    EXPECT_EQ(log, "");
}

TEST_F(SaveSafety, ADiskThatFillsUpAtAnyByteLeavesTheEarlierRecord) {
    ASSERT_TRUE(SaveRecord(2));
    const rlim_t needed = fresh.folder.Read(kSave).size();
    ASSERT_TRUE(SaveRecord(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);

    for (rlim_t room = 0; room <= needed; ++room) {
        SCOPED_TRACE(room);
        log.clear();
        const rlimit full{.rlim_cur = room, .rlim_max = usual.rlim_max};
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool saved = SaveRecord(2);
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);

        ASSERT_EQ(saved, room == needed);
        ASSERT_EQ(log.find(kSave) == std::string::npos, saved);
        ASSERT_EQ(LoadRecord(), saved ? 2 : 1);
        ASSERT_EQ(Files(), Names{kSave});
    }
}

TEST_F(SaveSafety, AFolderThatCannotBeWrittenKeepsTheEarlierRecord) {
    constexpr auto kAnyoneWrites =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

    // A draft that a kill left behind can still be written there, but not moved into place.
    for (const bool withDraft : {false, true}) {
        SCOPED_TRACE(withDraft);
        if (withDraft) fresh.folder.Write(kDraft, "cut short");
        const Names before = Files();
        for (const auto& name : before) fs::permissions(fresh.folder.PathOf(name), fs::perms::all);

        fs::permissions(fresh.folder.Path(), fs::perms::all & ~kAnyoneWrites);
        const pid_t child = StartChild(
            [this] { return GiveUpRoot() && !SaveRecord(2) && !log.empty() && LoadRecord() == 1; });
        EXPECT_EQ(Await(child), 0);
        fs::permissions(fresh.folder.Path(), fs::perms::owner_all);
        EXPECT_EQ(LoadRecord(), 1);
        EXPECT_EQ(Files(), before);
    }
}

}  // namespace
