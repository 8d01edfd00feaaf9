/*
 * Checks the save record byte for byte and what loading makes of old, short or damaged ones. The
 * helpers build blocks by hand, each a header followed by its entries, and the fixture puts them
 * on disk, loads them and collects the log. The tests then compare the shared SaveState, the next
 * saved file and the copy set aside. A record that cannot be read to its end is copied under the
 * next free name, so many tests count those names as they go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "framework/io/MemoryStream.h"
#include "game/data/SaveFile.h"
#include "platform/engine/Log.h"
#include "support/FailingStream.h"
#include "support/Fifo.h"
#include "support/FreshGameData.h"

namespace {

constexpr const char* kSave = "vertigan.save";
constexpr const char* kKept = "vertigan.save.bad";
// The count includes the plain name, so the last one ends in .10.
constexpr int kKeptNames = 10;

/// Where the `number`th damaged record is kept, counted from 1.
std::string KeptName(int number) {
    return number == 1 ? kKept : kKept + ("." + std::to_string(number));
}

// The file is spelled out here in plain words, so that a change to the records cannot go unseen.
enum BlockType : uint32_t { kFormat, kUser, kStats, kChallenges, kHeroes, kTimers, kLocations };
// Eight 32-bit words: type, version, size of an entry, number of entries, and four zeros.
constexpr size_t kHeaderSize = 32;

template <typename T>
std::string Bytes(const std::vector<T>& values) {
    // The length is passed along, so zero bytes inside the values do not end the string. The
    // values are copied as they lie in memory, so the expected files are in the machine's own byte
    // order.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Header(uint32_t type, uint32_t size, uint32_t count, uint32_t version = 256) {
    return Bytes<uint32_t>({type, version, size, count, 0, 0, 0, 0});
}

template <typename T>
std::string ListBlock(BlockType type, const std::vector<T>& values) {
    return Header(type, sizeof(T), values.size()) + Bytes(values);
}

std::string FormatBlock(int32_t version = 2) {
    return Header(kFormat, 16, 1) + Bytes<int32_t>({version, 0, 0, 0});
}

/// An enciphered record of zeros, but for the values at the given byte offsets.
std::string Record(size_t size, const std::map<int, int32_t>& values) {
    std::vector<int32_t> words(size / 4);
    // Offsets are in bytes and must be multiples of 4, because each value fills a whole word.
    for (const auto& [offset, value] : values) words[offset / 4] = value;
    ApplySaveCipher(words.data(), size);
    return Bytes(words);
}

// The size in the header is the literal 148, not sizeof(UserData), so a change in the struct's
// size makes the header disagree with the data.
std::string UserBlock(uint32_t version, const UserData& user) {
    CipherData<UserData> record;
    record.Set(user);
    return Header(kUser, 148, 1, version) + Bytes<UserData>({record.GetEnciphered()});
}

class SaveFile : public testing::Test {
protected:
    SaveFile() {
        // The sink captures this, so the destructor has to take it away before the log member is
        // gone.
        engine::SetLogSink([this](auto, auto, std::string_view text) { log += text; });
    }
    ~SaveFile() override { engine::SetLogSink({}); }

    void Load(const std::string& file) {
        fresh.folder.Write(kSave, file);
        LoadGameData();
    }

    // Returns what is on disk after saving, not what is in memory.
    std::string Save() {
        EXPECT_TRUE(SaveGameData());
        return fresh.folder.Read(kSave);
    }

    /// How often the log said that a record could not be read.
    int TimesSaid() const {
        constexpr std::string_view kSaid = "could not read all of";
        int times = 0;
        for (size_t at = log.find(kSaid); at != std::string::npos; at = log.find(kSaid, at + 1)) {
            ++times;
        }
        return times;
    }

    // With three skins the last location, number 2, is unlocked from the start, and hero 2 with
    // it. Many expectations below count on that.
    FreshGameData fresh{L"<Skins><S/><S/><S/></Skins>"};
    SaveState& state = *SaveState::GetInstance();
    std::string log;
};

TEST_F(SaveFile, HoldsTheWholeRecordByteForByte) {
    // Each field holds its own offset in the record.
    state.SetUserData({.installTime = 1000,
                       .lastActivityTime = 4,
                       .runTime = 8,
                       .sessionCount = 12,
                       .sessionRoundCount = 16,
                       .cash = 28,
                       .gameCash = 32,
                       .rewardCash = 36,
                       .heroIndex = 40,
                       .locationIndex = 44,
                       .highestLocationSeen = 48,
                       .trickTutorialsCompleted = 52,
                       .shareCount = 56,
                       .socialConnected = 64,
                       .ratePopupCount = 68,
                       .menuAdsShown = 76,
                       .roundsSinceMenuAd = 80,
                       .nextMenuAdTime = 84,
                       .crossPromoStage = CrossPromoStage{88},
                       .nextRatePopupTime = 96,
                       .musicOn = 0,
                       .newHeroCount = 132});
    // The word at 100 is four one-byte flags. Lowest byte first, 0x01010001 is 1, 0, 1, 1: the 0
    // is musicOn and the others are on by default.
    std::map<int, int32_t> user{{0, 1000}, {100, 0x01010001}};
    for (int at : {4, 8, 12, 16, 28, 32, 36, 40, 44, 48, 52, 56, 64, 68, 76, 80, 84, 88, 96, 132}) {
        user[at] = at;
    }
    state.SetStatData({.lastScore = 1, .bestScore = 2, .roundCount = 3, .mostQuicks = 4});
    // Heroes 0 and 2 are unlocked already, so this stretches the list to five entries: 1, 0, 1, 0,
    // 1.
    state.UnlockHero(4);
    state.ChallengeComplete(1, 0);
    // Each challenge has one byte of a 64-bit word: bit 0 means completed and bit 1 rewarded.
    // Challenge 0 completed gives 0x01 in the lowest byte, and challenge 7 rewarded gives 0x02 in
    // the highest.
    state.ChallengeRewarded(1, 7);
    state.SetTimer(TIMER_TOTAL, 9.5);
    state.SetTimer(TIMER_PLAY, 2.25);

    const std::string expected =
        FormatBlock() + Header(kUser, 148, 1, 258) + Record(148, user) + Header(kStats, 92, 1) +
        Record(92, {{0, 1}, {8, 2}, {36, 3}, {56, 4}}) + ListBlock<int32_t>(kLocations, {1, 0, 1}) +
        ListBlock<int32_t>(kHeroes, {1, 0, 1, 0, 1}) +
        ListBlock<uint64_t>(kChallenges, {0, 0x0200000000000001}) +
        ListBlock<double>(kTimers, {9.5, 0, 2.25, 0, 0, 0, 0, 0});
    EXPECT_EQ(Save(), expected);
    // The user fields at offsets 4, 8 and 12 hold those same numbers, so finding them in a row
    // would mean that the record is not enciphered.
    EXPECT_EQ(expected.find(Bytes<int32_t>({4, 8, 12})), std::string::npos);

    // The state is changed without saving, so the second save can match only if loading really
    // puts everything back.
    state.ChallengeComplete(4, 0);
    state.SetUserData({});
    LoadGameData();
    EXPECT_EQ(Save(), expected);
    EXPECT_FALSE(fresh.folder.Has(kKept));
    EXPECT_EQ(log, "");
}

TEST_F(SaveFile, IsNotNeededToStart) {
    state.SetUserData({.cash = 5});
    LoadGameData();
    EXPECT_EQ(state.GetUserData()->cash, 0);
    // 544 is seven headers (224) plus format 16, user 148, statistics 92 and eight timers 64. The
    // other 24 are three locations and three heroes at 4 bytes each; there are no challenges yet.
    EXPECT_EQ(Save().size(), 544U + 8 * 3);
    EXPECT_EQ(log, "");
}

TEST_F(SaveFile, BringsEarlierUserRecordsUpToDate) {
    struct Case {
        uint32_t version;
        int cashBefore, cash, lastUnlocked, hero, tutorials, newHeroes;
        uint32_t nextAd, nextRatePopup;
    };
    // Version 256 loses 20000 in cash, moves the hero index from 1 to 2 and clears the tutorials.
    // Version 257 keeps those two, and pays 100000 only in the row that has enough. Both get the
    // first popup times. Version 258 is current and comes through unchanged.
    const Case cases[] = {
        {256, 25000, 5000, 4, 2, 0, 1, 60, 720},
        {257, 999, 999, 0, 1, 3, 0, 60, 720},
        {257, 150000, 50000, 11, 1, 3, 1, 60, 720},
        {258, 25000, 25000, 0, 1, 3, 0, 0, 0},
    };
    // Without skins there is no free last location. With the fixture's three, number 2 would be
    // unlocked in rows that expect only number 0.
    FreshGameData::ReadSettings(L"");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cashBefore + c.version);
        Load(FormatBlock() + UserBlock(c.version, {.cash = c.cashBefore,
                                                   .heroIndex = 1,
                                                   .locationIndex = 2,
                                                   .trickTutorialsCompleted = 3}));
        const UserData user = *state.GetUserData();
        EXPECT_EQ(std::tie(user.cash, user.heroIndex, user.trickTutorialsCompleted,
                           user.newHeroCount, user.nextMenuAdTime, user.nextRatePopupTime),
                  std::tie(c.cash, c.hero, c.tutorials, c.newHeroes, c.nextAd, c.nextRatePopup));
        // Running to 12 goes one past the highest number that a row unlocks, which is 11.
        for (int i = 0; i <= 12; ++i) {
            EXPECT_EQ(state.IsHeroUnlocked(i), i <= c.lastUnlocked);
            EXPECT_EQ(state.IsLocationUnlocked(i), i <= c.lastUnlocked);
        }
    }
}

TEST_F(SaveFile, KeepsWhatStandsBeforeAnyCut) {
    state.SetUserData({.cash = 0x12345678, .soundOn = 0});
    state.SetStatData({.bestScore = 0x1234});
    const std::string whole = Save();
    // The user data starts at 48 + 32 = 80 and the statistics at 80 + 148 + 32 = 260.
    const size_t userAt = FormatBlock().size() + kHeaderSize;
    const size_t statsAt = userAt + 148 + kHeaderSize;

    for (size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        std::string cut = whole.substr(0, size);
        QLX::MemoryStream stream(reinterpret_cast<unsigned char*>(cut.data()), cut.size(),
                                 QLX::IIOStream::ACCESS_READ);
        // What the previous length left behind must go, or a field that was not read would still
        // look right.
        state.Reset();
        state.Deserialize(stream);

        // Cash lies at offset 28 and counts once its four bytes are there, that is from a length
        // of 112. The sound flag needs the first 104 bytes of the record, and the best score the
        // first 12 of its own.
        EXPECT_EQ(state.GetUserData()->cash, size >= userAt + 32 ? 0x12345678 : 0);
        EXPECT_EQ(state.GetUserData()->soundOn, size >= userAt + 104 ? 0 : 1);
        // These fields are zero in the full record. They must also be zero when cut off, and not
        // the leftovers of deciphering bytes that were never read.
        EXPECT_EQ(state.GetUserData()->newHeroCount, 0);
        EXPECT_EQ(state.GetStatData()->bestScore, size >= statsAt + 12 ? 0x1234 : 0);
        EXPECT_EQ(state.GetStatData()->roundCount, 0);
        EXPECT_TRUE(state.IsHeroUnlocked(0) && state.IsHeroUnlocked(2));
    }
}

TEST_F(SaveFile, IsKeptAsideWhenItCannotBeReadToItsEnd) {
    const std::string user = UserBlock(258, {.cash = 77});
    // A format version other than 2 discards everything, even a user block that stands before it.
    // The other files end in a cut header, a cut block, an unknown type or a huge size or count,
    // and the cash read before that point stays. In the fifth, the user block after the unknown
    // type must not be read, or cash would be 0.
    const std::pair<std::string, int> filesAndCash[] = {
        {FormatBlock(3) + user, 0},
        {user + FormatBlock(1), 0},
        {FormatBlock() + user + Header(kFormat, 16, 1).substr(0, 20), 77},
        {FormatBlock() + user.substr(0, 100), 77},
        {FormatBlock() + user + Header(7, 4, 1) + UserBlock(258, {}), 77},
        {user + Header(kFormat, UINT32_MAX, 1) + Bytes<int32_t>({2, 0, 0, 0}), 77},
        {FormatBlock() + user + Header(kTimers, 8, UINT32_MAX) + "12345678", 77},
    };
    int kept = 0;
    for (const auto& [file, cash] : filesAndCash) {
        log.clear();
        Load(file);
        LoadGameData();  // start-up loads twice
        EXPECT_EQ(state.GetUserData()->cash, cash);
        // The second load finds the same damaged file and must neither report it nor copy it
        // again.
        EXPECT_EQ(TimesSaid(), 1) << log;
        EXPECT_EQ(Save().size(), 544U + 8 * 3);

        // By now the save has replaced the damaged file, so this load must add no further copy.
        // The counter moves by one name per file.
        LoadGameData();
        EXPECT_EQ(fresh.folder.Read(KeptName(++kept)), file);
    }
    EXPECT_FALSE(fresh.folder.Has(KeptName(kept + 1)));
}

TEST_F(SaveFile, KeepsTheBlocksReadBeforeAReadErrorAndTheWholeFileAside) {
    // The statistics block begins here, at 48 + 32 + 148 = 228, header included.
    const size_t statsAt = FormatBlock().size() + kHeaderSize + 148;
    int kept = 0;
    // The reads fail at once, inside the statistics header, and inside the timers' header, which
    // takes up bytes 472 to 503. Only in the last case have the locations been read.
    for (const size_t failAt : {size_t{0}, statsAt + 10, size_t{500}}) {
        SCOPED_TRACE(failAt);
        state.SetUserData({.cash = 77});
        state.UnlockLocation(1);
        const std::string whole = Save();
        log.clear();
        for (int load = 0; load < 2; ++load) {  // as at start-up
            FailingStream file(whole, static_cast<int>(failAt));
            LoadGameDataFrom(file);
        }
        EXPECT_EQ(state.GetUserData()->cash, failAt > statsAt ? 77 : 0);
        EXPECT_EQ(state.IsLocationUnlocked(1), failAt == 500);
        EXPECT_TRUE(state.IsLocationUnlocked(2) && state.IsHeroUnlocked(2));
        EXPECT_EQ(TimesSaid(), 1) << log;
        // The copy holds the whole file although the stream gave out at failAt, so it cannot be
        // made from the bytes that were read.
        EXPECT_EQ(fresh.folder.Read(KeptName(++kept)), whole);
        EXPECT_EQ(fresh.folder.Read(kSave), whole) << "until the next save";
    }
    EXPECT_FALSE(fresh.folder.Has(KeptName(kept + 1)));
}

TEST_F(SaveFile, KeepsARecordTooLargeToReadAsideWholeWithoutReadingIt) {
    // Three times 2 to the power of 30 is more than a signed 32-bit size can hold, hence the wide
    // type.
    constexpr uintmax_t kSize = uintmax_t{3} << 30;
    const std::string path = fresh.folder.Write(kSave, FormatBlock() + UserBlock(258, {.cash = 7}));
    // Growing the file fills it with zeros behind a readable start. The cash of 7 there must still
    // not be loaded.
    std::filesystem::resize_file(path, kSize);
    LoadGameData();
    LoadGameData();  // start-up loads twice
    EXPECT_EQ(state.GetUserData()->cash, 0);
    EXPECT_EQ(TimesSaid(), 1) << log;
    EXPECT_EQ(std::filesystem::file_size(fresh.folder.PathOf(kKept)), kSize);

    EXPECT_EQ(Save().size(), 544U + 8 * 3);
    // The small new record must not have replaced or shortened the large copy.
    EXPECT_EQ(std::filesystem::file_size(fresh.folder.PathOf(kKept)), kSize);
    EXPECT_FALSE(fresh.folder.Has(KeptName(2)));
}

/// The blocks of a record, each with its header, in the order they stand.
std::vector<std::string> BlocksOf(const std::string& record) {
    std::vector<std::string> blocks;
    for (size_t at = 0; at < record.size();) {
        std::array<uint32_t, 4> header{};
        record.copy(reinterpret_cast<char*>(header.data()), sizeof header, at);
        // Words 2 and 3 of the header are the entry size and the count. A block is at least 32
        // bytes long, so the loop always advances; the record must be well formed, as a fresh save
        // is.
        const size_t size = kHeaderSize + header[2] * header[3];
        blocks.push_back(record.substr(at, size));
        at += size;
    }
    return blocks;
}

TEST_F(SaveFile, KeepsARecordThatLacksABlockAfterReadingWhatIsThere) {
    // The cash and the unlocked location are marks that show whether the user and the locations
    // block were read.
    state.SetUserData({.cash = 77});
    state.UnlockLocation(1);
    const std::vector<std::string> blocks = BlocksOf(Save());
    ASSERT_EQ(blocks.size(), 7U);
    // As written: format, user, statistics, locations, heroes, challenges, timers.
    constexpr int kUserBlock = 1, kLocationsBlock = 3;
    auto join = [&](const std::vector<int>& order) {
        std::string record;
        for (int block : order) record += blocks[block];
        return record;
    };

    // Cut at the end of each block in turn, and one without the heroes.
    const std::vector<int> lacking[] = {
        {},
        {0},
        {0, 1},
        {0, 1, 2},
        {0, 1, 2, 3},
        {0, 1, 2, 3, 4},
        {0, 1, 2, 3, 4, 5},
        {0, 1, 2, 3, 5, 6},
    };
    int kept = 0;
    for (const std::vector<int>& order : lacking) {
        SCOPED_TRACE(order.size());
        log.clear();
        Load(join(order));
        LoadGameData();  // start-up loads twice
        auto has = [&](int block) { return std::ranges::find(order, block) != order.end(); };
        EXPECT_EQ(state.GetUserData()->cash, has(kUserBlock) ? 77 : 0);
        EXPECT_EQ(state.IsLocationUnlocked(1), has(kLocationsBlock));
        // Even the empty record counts as damaged: it is reported and kept like the others.
        EXPECT_NE(log, "");
        EXPECT_TRUE(fresh.folder.Has(KeptName(++kept)));
        EXPECT_EQ(fresh.folder.Read(KeptName(kept)), join(order));
    }

    // The blocks in another order still make a whole record.
    log.clear();
    // The heroes come last here. Nothing is lacking, so nothing is logged or kept.
    Load(join({0, 1, 2, 3, 5, 6, 4}));
    EXPECT_TRUE(state.IsLocationUnlocked(1) && state.IsHeroUnlocked(0));
    EXPECT_EQ(log, "");
    EXPECT_FALSE(fresh.folder.Has(KeptName(kept + 1)));
}

TEST_F(SaveFile, KeepsEachDamagedRecordUnderTheNextFreeName) {
    // A folder takes up the first name, so the first copy has to go to number 2.
    std::filesystem::create_directory(fresh.folder.PathOf(kKept));
    Load(FormatBlock(3));
    // Loading the same damaged file again uses no new name, which is why version 4 ends up at
    // number 3.
    LoadGameData();
    Load(FormatBlock(4));
    EXPECT_EQ(fresh.folder.Read(KeptName(2)), FormatBlock(3));
    EXPECT_EQ(fresh.folder.Read(KeptName(3)), FormatBlock(4));

    // Every remaining name is taken, so version 5 can only be reported: no eleventh name is made
    // and number 10 is not overwritten.
    for (int number = 4; number <= kKeptNames; ++number) fresh.folder.Write(KeptName(number), "");
    log.clear();
    Load(FormatBlock(5));
    EXPECT_NE(log.find("keep"), std::string::npos) << log;
    EXPECT_FALSE(fresh.folder.Has(KeptName(kKeptNames + 1)));
    EXPECT_EQ(fresh.folder.Read(KeptName(kKeptNames)), "");
}

TEST_F(SaveFile, PassesOverAFifoInItsPlace) {
    const std::string path = fresh.folder.PathOf(kSave);
    MakeFifo(path);
    // Opening a FIFO for reading normally waits until something opens it for writing, so a plain
    // open would hang the start of the game.
    EXPECT_TRUE(FinishesWithoutAWriter(path, LoadGameData));
    EXPECT_NE(log, "");
    EXPECT_EQ(Save().size(), 544U + 8 * 3);
}

// The header's count decides the length of the list, not the bytes that follow. Five locations
// with 9 bytes of data give 1, 1 and a third entry made from the single byte 0x01, then zeros.
TEST_F(SaveFile, FillsAShortListWithZerosToItsCount) {
    // The bytes of an entry that is cut short are read too.
    const std::pair<std::string, std::string> blocksAndSaved[] = {
        {Header(kLocations, 4, 5) + Bytes<int32_t>({1, 1}) + "\x01",
         ListBlock<int32_t>(kLocations, {1, 1, 1, 0, 0})},
        {Header(kHeroes, 4, 4) + Bytes<int32_t>({1}) + "\x07",
         ListBlock<int32_t>(kHeroes, {1, 7, 1, 0})},
        {Header(kChallenges, 8, 3) + Bytes<uint64_t>({0}) + "\x01\x02\x01",
         ListBlock<uint64_t>(kChallenges, {0, 0x010201, 0})},
        {Header(kTimers, 8, 10) + Bytes<double>({4.5}),
         ListBlock<double>(kTimers, {4.5, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {Header(kTimers, 8, 2) + Bytes<double>({4.5}) + "\x01\x02\x03",
         ListBlock<uint64_t>(kTimers, {std::bit_cast<uint64_t>(4.5), 0x030201, 0, 0, 0, 0, 0, 0})},
    };
    // Hero 2 is 1 although the data ends before it, because it is unlocked by default. Ten timers
    // stay ten, while two are filled up to eight. The cut timer is compared as an integer, where
    // its three bytes, lowest first, make 0x030201.
    for (const auto& [block, saved] : blocksAndSaved) {
        Load(FormatBlock() + block);
        EXPECT_NE(Save().find(saved), std::string::npos) << block.size();
    }
}

TEST_F(SaveFile, SkipsTheRestOfALongerFormatRecord) {
    state.SetUserData({.cash = 7});
    const std::string otherBlocks = Save().substr(FormatBlock().size());
    // The entry is 24 bytes long instead of 16. Unless the reader skips the last 8 by the size in
    // the header, it takes the two nines for the start of the next block.
    Load(Header(kFormat, 24, 1) + Bytes<int32_t>({2, 0, 0, 0, 9, 9}) + otherBlocks);
    EXPECT_EQ(state.GetUserData()->cash, 7);
    EXPECT_FALSE(fresh.folder.Has(kKept));
}

TEST_F(SaveFile, ReadsTimersThatAreNotNumbersAsZero) {
    // NaN and infinity would spoil every later sum, so they become 0, while the 4 between them is
    // kept.
    Load(FormatBlock() + ListBlock<double>(kTimers, {NAN, 4, -INFINITY}));
    EXPECT_EQ(state.GetTime(TIMER_TOTAL), 0);
    EXPECT_EQ(state.GetTime(TIMER_MENU), 4);
    EXPECT_EQ(state.GetTime(TIMER_PLAY), 0);
}

}  // namespace
