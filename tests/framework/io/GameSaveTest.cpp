/*
 * Saves, loads and deletes profiles in a temporary directory and checks what survives when files
 * are cut, damaged, blocked or left by an interrupted save. The store keeps an index, system.sav,
 * beside one .sav file per profile, and a profile loads only if its file agrees with the index.
 * Many tests change these files behind the store's back and then reopen it, so that it has to work
 * from what is on disk.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "framework/io/GameSave.h"
#include "support/Bytes.h"
#include "support/Fifo.h"
#include "support/TempDir.h"

using namespace QLX;

namespace {

// Fills the key with first, first + 1 and so on, so that different starting values give different
// keys.
GameSave::Key KeyFrom(unsigned char first) {
    GameSave::Key key;
    std::iota(key.begin(), key.end(), first);
    return key;
}

class ProfileStore : public testing::Test {
protected:
    ProfileStore() { Reopen(); }

    // Sets up the same store again over the same directory. An index written under another version
    // or owner key counts as foreign, so the defaults must stay the same for a test to find its
    // earlier saves.
    void Reopen(unsigned version = 3, unsigned char owner = 100) {
        m_store.Initialize(m_dir.PathOf("store").c_str(), version, KeyFrom(0).data(),
                           KeyFrom(owner).data());
    }

    bool Save(const char* name, std::string_view data) {
        MemoryStream stream = StreamOf(data);
        return m_store.Save(name, stream);
    }

    std::string Load(const char* name) {
        MemoryStream stream;
        // Starts as true so that "missing" appears only if Load itself cleared the flag.
        bool corrupt = true;
        if (m_store.Load(name, stream, &corrupt)) return ContentOf(stream);
        return corrupt ? "corrupt" : "missing";
    }

    /// Leaves the files as a save of `name` that was cut off between writing the index and the
    /// last rename does: the new file waits beside the one before, or beside none at all.
    void CutOffBeforeRename(const char* name, std::string_view earlier, std::string_view later) {
        const std::string file = "store/" + Str(m_store.GetSaveFileName(name));
        std::string earlierFile;
        if (!earlier.empty()) {
            ASSERT_TRUE(Save(name, earlier));
            // Kept aside because the next save replaces this file. Once that save's file has been
            // renamed to .next, the earlier one is put back, while the index already describes the
            // later.
            earlierFile = m_dir.Read(file + ".sav");
        }
        ASSERT_TRUE(Save(name, later));
        std::filesystem::rename(m_dir.PathOf(file + ".sav"), m_dir.PathOf(file + ".next"));
        if (!earlier.empty()) m_dir.Write(file + ".sav", earlierFile);
    }

    TempDir m_dir;
    GameSave m_store;
};

TEST_F(ProfileStore, WritesTheBytesThatASeparateImplementationDoes) {
    ASSERT_TRUE(Save("Ann", "score"));
    const std::string index = m_dir.Read("store/system.sav");
    const SHA1::Digest digest = SHA1::Of(index.data(), index.size());
    EXPECT_EQ(std::string(digest.begin(), digest.end()),
              FromHex("3e7bb5b32e93420c16c69d85725120cef05a734c"));
    // The profile's file has a lowercase name and as many bytes as "score", with nothing added.
    EXPECT_EQ(m_dir.Read("store/ann.sav"), FromHex("70d79c915f"));
}

TEST_F(ProfileStore, KeepsProfilesInTheOrderOfTheirFirstSave) {
    const std::string longName(70, 'X');
    // "system" would collide with the index file, so it is stored as "system_". Both spellings
    // reach one record, which leaves two profiles after three saves. The long name is found again
    // below by 64 lowercase letters, so case and anything past 64 do not count.
    ASSERT_TRUE(Save("SYSTEM", "one") && Save(longName.c_str(), "") && Save("system", "two"));
    Reopen();
    ASSERT_EQ(m_store.GetProfiles().GetCount(), 2);
    EXPECT_STREQ(m_store.GetProfiles()[0].name.data(), "system_");
    EXPECT_EQ(Load("System"), "two");
    EXPECT_EQ(Load(std::string(64, 'x').c_str()), "");

    EXPECT_TRUE(m_store.Delete("system"));
    EXPECT_EQ(Load("system"), "missing");
    // Deleting takes the data away but leaves the record in the list.
    EXPECT_EQ(m_store.GetProfiles().GetCount(), 2);
}

TEST_F(ProfileStore, ReadsAForeignIndexAsEmpty) {
    ASSERT_TRUE(Save("ann", "score"));
    Reopen(4);
    EXPECT_EQ(Load("ann"), "missing");
    Reopen(3, 101);
    EXPECT_EQ(Load("ann"), "missing");
    Reopen();
    // Reading the index as foreign wrote nothing, so the right version and key still find the
    // profile.
    EXPECT_EQ(Load("ann"), "score");
}

TEST_F(ProfileStore, KeepsTheWholeRecordsOfACutIndex) {
    ASSERT_TRUE(Save("ann", "one") && Save("bob", "two"));
    const std::string index = m_dir.Read("store/system.sav");
    constexpr size_t kRecordsAt = 108, kRecordSize = 88;
    // Guards the two sizes that the cuts below rest on: 108 + 2 * 88 = 284. A cut at 195 leaves
    // the first record one byte short and drops it, a cut at 196 keeps "ann", and one at 283 loses
    // only "bob".
    ASSERT_EQ(index.size(), kRecordsAt + 2 * kRecordSize);

    const std::pair<size_t, std::string> cutsAndKept[] = {
        {50, "cid "},
        {kRecordsAt, "cid "},
        {kRecordsAt + kRecordSize - 1, "cid "},
        {kRecordsAt + kRecordSize, "ann cid "},
        {index.size() - 1, "ann cid "},
    };
    for (const auto& [size, names] : cutsAndKept) {
        m_dir.Write("store/system.sav", index.substr(0, size));
        // Reads the cut index into the store, so that the next save writes back just the records
        // that were whole.
        m_store.Load();
        ASSERT_TRUE(Save("cid", "three"));
        Reopen();
        std::string listed;
        for (const GameSave::ProfileHeader& record : m_store.GetProfiles()) {
            listed += record.name.data() + std::string(" ");
        }
        EXPECT_EQ(listed, names) << size;
    }
    EXPECT_EQ(Load("ann"), "one");
}

TEST_F(ProfileStore, PassesOverAFifoInPlaceOfAFile) {
    ASSERT_TRUE(Save("ann", "score"));
    for (const char* file : {"store/ann.sav", "store/system.sav"}) {
        const std::string path = m_dir.PathOf(file);
        // Opening a FIFO to read normally waits for a writer. The load therefore runs under a
        // helper that tells whether it came to an end.
        MakeFifo(path);
        std::string loaded;
        EXPECT_TRUE(FinishesWithoutAWriter(path, [&] { loaded = Load("ann"); })) << file;
        EXPECT_EQ(loaded, "missing") << file;
    }
}

TEST_F(ProfileStore, OneMadeByValueIsNotTheProcessWideOne) {
    EXPECT_NE(GameSave::GetInstance(), &m_store);
}

TEST_F(ProfileStore, ReportsADamagedProfileOnceAndRemovesIt) {
    ASSERT_TRUE(Save("ann", "score"));
    m_dir.Write("store/ann.sav", "other");
    // The first load finds that the file does not match the index and removes it, so the second
    // has nothing left to call corrupt.
    EXPECT_EQ(Load("ann"), "corrupt");
    EXPECT_EQ(Load("ann"), "missing");
    EXPECT_FALSE(m_dir.Has("store/ann.sav"));
}

TEST_F(ProfileStore, ANameCannotLeaveTheDirectory) {
    ASSERT_TRUE(Save("ann", "score"));
    m_dir.Write("outside.sav", "theirs");
    EXPECT_FALSE(Save("../outside", "mine"));
    EXPECT_FALSE(Save("..\\outside", "mine"));
    EXPECT_FALSE(m_store.Delete("../outside"));
    EXPECT_EQ(m_dir.Read("outside.sav"), "theirs");
}

TEST_F(ProfileStore, AFailedWriteOfEitherFileKeepsTheEarlierProfile) {
    ASSERT_TRUE(Save("ann", "earlier"));
    for (const std::string draft : {"store/ann.next.new", "store/system.sav.new"}) {
        // A directory at the draft's name makes writing it fail, first for the profile's file and
        // then for the index.
        std::filesystem::create_directory(m_dir.PathOf(draft));
        EXPECT_FALSE(Save("ann", "later")) << draft;
        std::filesystem::remove(m_dir.PathOf(draft));
        // Writes the index from memory. If the failed save had left its own record there, the
        // earlier file would no longer match and would load as corrupt.
        EXPECT_TRUE(m_store.Save());
        EXPECT_EQ(Load("ann"), "earlier") << draft;
    }
}

TEST_F(ProfileStore, TakesTheFileThatASaveCutOffAfterTheIndexLeftWaiting) {
    CutOffBeforeRename("ann", "earlier", "later");
    CutOffBeforeRename("bob", "", "first");
    Reopen();
    EXPECT_EQ(Load("ann"), "later");
    EXPECT_EQ(Load("bob"), "first");
    // Loading moved the waiting files into place, so the next load finds the later content under
    // the usual name.
    EXPECT_FALSE(m_dir.Has("store/ann.next") || m_dir.Has("store/bob.next"));
    EXPECT_EQ(Load("ann"), "later");

    // A save that comes first takes it too, so that its own file does not replace it, even when
    // that save then fails at the index.
    CutOffBeforeRename("ann", "earlier", "later");
    // The file inside makes this a folder that is not empty, so the index's draft cannot take its
    // place. The save has by then moved "later" into place, and that is what loads afterwards.
    m_dir.Write("store/system.sav.new/in the way", "");
    EXPECT_FALSE(Save("ann", "last"));
    std::filesystem::remove_all(m_dir.PathOf("store/system.sav.new"));
    EXPECT_EQ(Load("ann"), "later");

    // And a deleted profile does not come back from it.
    CutOffBeforeRename("ann", "earlier", "later");
    EXPECT_TRUE(m_store.Delete("ann"));
    EXPECT_EQ(Load("ann"), "missing");
}

TEST_F(ProfileStore, NeverTakesAWaitingFileThatTheIndexDoesNotName) {
    ASSERT_TRUE(Save("ann", "earlier"));
    const std::string earlier = m_dir.Read("store/ann.sav");
    ASSERT_TRUE(Save("ann", "later"));
    // This waiting file holds older content than the index describes. It is passed over even when
    // the proper file is damaged, and it stays where it is.
    m_dir.Write("store/ann.next", earlier);
    EXPECT_EQ(Load("ann"), "later");

    m_dir.Write("store/ann.sav", "other");
    EXPECT_EQ(Load("ann"), "corrupt");
    EXPECT_EQ(m_dir.Read("store/ann.next"), earlier);
}

}  // namespace
