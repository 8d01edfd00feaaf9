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

#include "framework/io/GameSave.h"
#include "game/data/SaveFile.h"
#include "platform/engine/Log.h"
#include "support/Bytes.h"
#include "support/Child.h"
#include "support/FreshGameData.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using QLX::GameSave;
using QLX::MemoryStream;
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

/// A store of records that bear a number, in the folder that `Open` names.
class Keeper {
public:
    virtual ~Keeper() = default;
    virtual void Open(const TempDir& folder) = 0;
    virtual bool Save(int number) = 0;
    /// The number of the record found, or `kLost`.
    virtual int Load() = 0;
    /// What a folder holds once a record was loaded from it, and the drafts that a kill may leave.
    virtual Names Files() const = 0;
    virtual Names Drafts() const = 0;
};

/// The game's own save file.
class SaveFileKeeper : public Keeper {
public:
    void Open(const TempDir& folder) override { engine::SetWritableDirectory(folder.Path()); }
    bool Save(int number) override { return SaveRecord(number); }
    int Load() override { return LoadRecord(); }
    Names Files() const override { return {kSave}; }
    Names Drafts() const override { return {kDraft}; }
};

/// The store of named profiles, with one profile in it.
class ProfileKeeper : public Keeper {
public:
    void Open(const TempDir& folder) override {
        const GameSave::Key key{};
        m_store.Initialize(folder.Path().c_str(), 1, key.data(), key.data());
    }
    bool Save(int number) override {
        MemoryStream data = StreamOf(DataOf(number));
        return m_store.Save(kName, data);
    }
    int Load() override {
        MemoryStream data;
        bool corrupt = false;
        if (!m_store.Load(kName, data, &corrupt)) return kLost;
        const std::string content = ContentOf(data);
        const int number = std::atoi(content.c_str());
        return number > 0 && content == DataOf(number) ? number : kLost;
    }
    Names Files() const override { return {"system.sav", "ann.sav"}; }
    Names Drafts() const override { return {"system.sav.new", "ann.next", "ann.next.new"}; }

private:
    static constexpr const char* kName = "ann";

    /// Bears its number at both ends, and its length differs from the last one's.
    static std::string DataOf(int number) {
        return std::to_string(number) + std::string(1 + number % 50, '.') + std::to_string(number);
    }

    GameSave m_store;
};

nanoseconds TimeOneSave(Keeper& keeper) {
    std::array<nanoseconds, 9> times{};
    for (nanoseconds& time : times) {
        const auto start = steady_clock::now();
        keeper.Save(1);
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

/// A folder, and the processes that one after the other save into it until they are killed.
class Victim {
public:
    /// What a kill left.
    struct Remains {
        bool diedSaving = false;
        bool leftDraft = false;
        bool lostRecord = false;
    };

    ~Victim() { munmap(&m_progress, sizeof m_progress); }

    void Start(Keeper& keeper, nanoseconds delay) {
        keeper.Open(m_folder);
        m_child = StartChild([&] {
            // A new process spends its first save on page faults, so that one does not count.
            if (!SaveNext(keeper) || !KillThisProcessIn(delay)) return false;
            while (SaveNext(keeper)) continue;
            return false;
        });
    }

    Remains CheckRemains(Keeper& keeper) {
        const int status = Await(m_child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        Names files = FilesIn(m_folder);
        Remains remains{.diedSaving = m_progress.begun != m_progress.finished,
                        .leftDraft = std::ranges::any_of(
                            keeper.Drafts(), [&](auto& draft) { return files.contains(draft); })};
        keeper.Open(m_folder);
        const int number = keeper.Load();
        remains.lostRecord = number != m_progress.finished && number != m_progress.begun;
        if (remains.lostRecord) {
            std::printf("found %d after a kill while saving %d\n", number, m_progress.begun.load());
            return remains;
        }
        files = FilesIn(m_folder);
        for (const std::string& draft : keeper.Drafts()) files.erase(draft);
        EXPECT_EQ(files, keeper.Files());
        return remains;
    }

private:
    /// By the records' numbers, in memory that outlives the child.
    struct Progress {
        std::atomic<int> begun;
        std::atomic<int> finished;
    };

    bool SaveNext(Keeper& keeper) {
        const bool saved = keeper.Save(++m_progress.begun);
        m_progress.finished = m_progress.begun.load();
        return saved;
    }

    TempDir m_folder;
    pid_t m_child = 0;
    Progress& m_progress = *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE,
                                      MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress;
};

struct KillCount {
    int inSave = 0;
    int withDraft = 0;
    int lost = 0;
};

/// Kills about `kills` processes at random moments while they save, and counts what they left.
KillCount KillWhileSaving(Keeper& keeper, const TempDir& folder, int kills) {
    // Side by side, because each spends most of its life waiting for the disk.
    std::array<Victim, 40> victims;
    std::mt19937 random;
    keeper.Open(folder);
    std::uniform_int_distribution<int64_t> moment(1, 3 * TimeOneSave(keeper).count());
    KillCount count;
    for (int done = 0; done < kills && !testing::Test::HasFailure(); done += victims.size()) {
        for (Victim& victim : victims) victim.Start(keeper, nanoseconds(moment(random)));
        for (Victim& victim : victims) {
            const Victim::Remains remains = victim.CheckRemains(keeper);
            count.inSave += remains.diedSaving;
            count.withDraft += remains.leftDraft;
            count.lost += remains.lostRecord;
        }
    }
    std::printf("%d kills fell in a save, %d left a draft and %d lost the record\n", count.inSave,
                count.withDraft, count.lost);
    return count;
}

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
    SaveFileKeeper keeper;
    const KillCount count = KillWhileSaving(keeper, fresh.folder, kKills);
    EXPECT_GT(count.inSave, kKills / 2) << "too few to show anything";
    EXPECT_EQ(count.lost, 0);
    EXPECT_EQ(log, "");
}

TEST_F(SaveSafety, AKillAtAnyMomentLeavesTheEarlierProfileOrTheNewOne) {
    constexpr int kKills = 1000;
    ProfileKeeper keeper;
    const KillCount count = KillWhileSaving(keeper, fresh.folder, kKills);
    EXPECT_GT(count.inSave, kKills / 2) << "too few to show anything";
    EXPECT_EQ(count.lost, 0) << "of " << kKills;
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
