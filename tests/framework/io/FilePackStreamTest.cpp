/*
 * Writes packs into a temporary assets directory and checks which of them the reader mounts, what
 * it then reads and how it explains a refusal. Tests build a pack, alter its bytes if needed and
 * mount it under a key. A pack refused as a whole leaves its reason with the reader, while an
 * entry that fails on opening is reported in the log, so the tests look at both places.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "framework/io/FilePackStream.h"
#include "framework/io/HeardLog.h"
#include "framework/io/Unreadable.h"
#include "pack/PackWriter.h"
#include "platform/engine/Files.h"
#include "support/Bytes.h"
#include "support/TempDir.h"

using namespace QLX;

namespace {

constexpr std::string_view kKey = "Key";

// Where the fields lie in a directory whose first entry is named "a".
constexpr size_t kNameLengthAt = 0;
// The name length takes 4 bytes and "a" with its terminator takes 2, so the three 4-byte numbers
// after them start at 6, 10 and 14 and the record is 18 bytes long.
constexpr size_t kNameAt = 4;
constexpr size_t kOffsetAt = 6;
constexpr size_t kSizeAt = 10;
constexpr size_t kPackedSizeAt = 14;

std::string PackOf(std::initializer_list<std::pair<const char*, std::string_view>> entries) {
    pack::PackWriter writer;
    for (const auto& [name, content] : entries) writer.Add(name, content);
    return writer.Build(AsBytes(kKey));
}

/// Overwrites directory bytes and renews the digest, as someone who knows the key could.
template <typename T>
std::string Forge(std::string file, size_t position, T value) {
    // RC4 combines data with a keystream by XOR, so the same pass both decrypts and encrypts. Each
    // pass works on a fresh copy of the cipher, because a pass advances its state and both must
    // start at the same point of the keystream.
    PackHeader header;
    std::memcpy(&header, file.data(), sizeof header);
    char* const directory = file.data() + sizeof header;
    const CipherRC4 cipher(kKey.data(), kKey.size(), kPackDirectoryDiscard);
    CipherRC4(cipher).Encrypt(directory, header.directorySize);
    std::memcpy(directory + position, &value, sizeof value);
    // The digest covers the decrypted directory, so it has to be taken after the change and before
    // the second pass.
    header.directoryDigest = SHA1::Of(directory, header.directorySize);
    CipherRC4(cipher).Encrypt(directory, header.directorySize);
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

// Mounts one pack after another in the same reader. The assets directory is a setting of the whole
// process, so the destructor clears it for the tests that follow.
class PackReader : public testing::Test {
protected:
    PackReader() { engine::SetAssetsDirectory(m_assets.Path()); }
    ~PackReader() override { engine::SetAssetsDirectory(""); }

    bool Mount(std::string_view file, std::string_view key = kKey,
               const char* name = "media.pack") {
        m_assets.Write(name, file);
        return m_pack.LoadFilePack(name, AsBytes(key).data(), key.size());
    }

    IIOStream* Open(const char* name) { return m_pack.Open(name, IIOStream::ACCESS_READ); }

    std::string Read(const char* name) {
        // "refused" stands for a null stream, which keeps a refusal apart from an entry whose
        // content is empty.
        IIOStream* stream = Open(name);
        if (!stream) return "refused";
        std::string content = ContentOf(*stream);
        EXPECT_TRUE(m_pack.Close(stream));
        return content;
    }

    /// Why the pack was refused, if it was.
    std::string Refusal() const { return m_pack.GetRefusal() ? m_pack.GetRefusal() : ""; }

    TempDir m_assets;
    FilePackStream m_pack;
    HeardLog m_log;
};

TEST_F(PackReader, ReadsAPackFromASeparateWriter) {
    // It fills the header's reserved bytes, pads a name, and holds a zlib and a gzip entry.
    ASSERT_TRUE(Mount(
        FromHex("11111111111111111111111111111111020000002c00000022222222222222222222222222222222"
                "2222222254fe3e3e734cfd3b429a19642c3ee7e22caea1fe333333333333333333333333dbcbbc21"
                "8c7fa25eea5036a2391bdf5786b2887db08fd11a0ec13e0c3ad315df5287a3db91d70f527d35b488"
                "41870c9d4ffe8e7db4ebdca8114a340c3ad376dfd484e8745ffb0f5297695db248037fbd")));
    // The stored name has a backslash. Lookups below succeed with either separator but not with
    // another letter case.
    EXPECT_STREQ(m_pack.GetFileName(0), "a\\b.txt");
    EXPECT_EQ(m_pack.GetFileName(2), nullptr);
    EXPECT_EQ(Read("a/b.txt"), "zlib");
    EXPECT_EQ(Read("c"), "gzip");
    EXPECT_TRUE(m_pack.Exists("a\\b.txt"));
    EXPECT_FALSE(m_pack.Exists("A/b.txt"));
    // Both results fit 255 plus the argument modulo 4096: 255 + 4095 = 4350, and at 4096 the count
    // is back to 255.
    EXPECT_EQ(PackEntryDiscard(4095), 4350U);
    EXPECT_EQ(PackEntryDiscard(4096), 255U);
    EXPECT_EQ(Refusal(), "");
    EXPECT_TRUE(m_log.lines.empty()) << m_log.lines[0];
}

TEST_F(PackReader, TakesTheLaterOfTwoEqualNamesAndAllowsEmptyEntries) {
    ASSERT_TRUE(Mount(PackOf({{"a", "first"}, {"empty", ""}, {"a", "second"}})));
    // Both records named "a" are counted, though only the later can be reached by name.
    EXPECT_EQ(m_pack.GetFileCount(), 3);
    EXPECT_EQ(Read("a"), "second");
    EXPECT_EQ(Read("empty"), "");
    // Mounting again replaces the directory of the pack before, so even an empty pack makes "a"
    // disappear.
    EXPECT_TRUE(Mount(PackOf({})));
    EXPECT_FALSE(m_pack.Exists("a"));
}

TEST_F(PackReader, OpenStreamsOutliveEachOtherAndTheFile) {
    ASSERT_TRUE(Mount(PackOf({{"a", "0123456789"}, {"b", "other"}})));
    IIOStream* first = Open("a");
    IIOStream* second = Open("a");
    EXPECT_TRUE(m_pack.Close(first));
    // Unloading succeeds once. The stream still open keeps its content, and the names stay known,
    // but nothing new can be opened.
    EXPECT_TRUE(m_pack.UnloadFilePack());
    EXPECT_FALSE(m_pack.UnloadFilePack());
    EXPECT_EQ(ContentOf(*second), "0123456789");
    EXPECT_TRUE(m_pack.Exists("b"));
    EXPECT_EQ(Read("b"), "refused");

    // Offsets are held between 0 and the size of 10: going below the start gives 0, 3 back from
    // the end gives 7, and INT_MAX further gives 10 without overflowing.
    EXPECT_EQ(second->Seek(-5, IIOStream::SEEK_BEGIN), 0);
    EXPECT_EQ(second->Seek(3, IIOStream::SEEK_FROM_END), 7);
    EXPECT_EQ(second->Seek(INT_MAX, IIOStream::SEEK_CURRENT), 10);
    MemoryStream stranger;
    EXPECT_FALSE(m_pack.Close(&stranger));
}

TEST_F(PackReader, RefusesAMissingOrCutPackAndAnotherKeyAndSaysWhy) {
    EXPECT_FALSE(m_pack.LoadFilePack("absent.pack", AsBytes(kKey).data(), kKey.size()));
    EXPECT_EQ(Refusal(), "it is missing or cannot be opened");
    const std::string file = PackOf({{"a", "content"}});
    EXPECT_FALSE(Mount(file, ""));
    EXPECT_EQ(Refusal(), "it needs a key");
    EXPECT_FALSE(Mount(file, "other"));
    EXPECT_EQ(Refusal(),
              "its directory does not match its digest, so it is damaged or made with another key");
    PackHeader header;
    std::memcpy(&header, file.data(), sizeof header);
    const size_t dataStart = sizeof header + header.directorySize;
    // Cuts the file at each length short of the whole. Up to the header's size the header is
    // incomplete, up to dataStart the directory is, and beyond that the directory is intact but
    // its entry reaches past the end.
    for (size_t size = 0; size < file.size(); ++size) {
        EXPECT_FALSE(Mount(file.substr(0, size))) << size;
        EXPECT_EQ(m_pack.GetFileCount(), 0);
        EXPECT_EQ(Refusal(), size < sizeof header ? "it is shorter than its header"
                             : size < dataStart   ? "its directory runs past the end of the file"
                                                : "its directory places an entry outside the file")
            << size;
    }
    EXPECT_TRUE(Mount(file));
    EXPECT_EQ(Refusal(), "");
    EXPECT_TRUE(m_log.lines.empty()) << "the caller says what a refusal means";
}

TEST_F(PackReader, NoticesAnyAlteredByteThatMatters) {
    const std::string file = PackOf({{"a", "content"}});
    for (size_t i = 0; i < file.size(); ++i) {
        // These header bytes may hold anything. The entry count and directory size at 16 to 23 and
        // the digest at 44 to 63 lie between them and do matter.
        const bool reserved = i < 16 || (i >= 24 && i < 44) || (i >= 64 && i < 76);
        for (const char flip : {'\x01', '\x7F', '\xFF'}) {
            std::string altered = file;
            altered[i] ^= flip;
            const bool reads = Mount(altered) && Read("a") != "refused";
            // The last byte of a deflate stream has spare bits.
            const bool spare = i == file.size() - 5;
            // A flip in the spare byte, the one before the last four, may or may not be noticed,
            // so either outcome passes here. Whatever does read must still give the original
            // content.
            EXPECT_TRUE(reads == reserved || spare) << i;
            EXPECT_TRUE(!reads || Read("a") == "content") << i;
        }
    }
}

TEST_F(PackReader, RefusesRecordsThatLeaveTheDirectoryOrTheFile) {
    const std::string file = PackOf({{"a", "content"}});
    constexpr const char* kFewer = "its directory holds fewer records than its header counts";
    constexpr const char* kOutside = "its directory places an entry outside the file";
    // The value has the width of a directory field, since Forge overwrites as many bytes as its
    // argument has. A name length of 3 instead of 2 makes the record 19 bytes long in a directory
    // of 18, so it counts as missing.
    const struct {
        size_t position;
        int32_t value;
        const char* why;
    } cases[] = {{kNameLengthAt, 0, kFewer},
                 {kNameLengthAt, 3, kFewer},
                 {kNameLengthAt, -1, kFewer},
                 {kOffsetAt, -1, kOutside},
                 {kOffsetAt, 100, kOutside},
                 {kOffsetAt, INT_MAX, kOutside},
                 {kPackedSizeAt, INT_MAX, kOutside},
                 {kPackedSizeAt, -1, kOutside},
                 {kSizeAt, -1, kOutside}};
    for (const auto& [position, value, why] : cases) {
        EXPECT_FALSE(Mount(Forge(file, position, value))) << position << " = " << value;
        EXPECT_FALSE(m_pack.Exists("a"));
        EXPECT_EQ(Refusal(), why) << position << " = " << value;
    }
    // A char changes a single byte, here the one that ends the name. Changing the letter before it
    // merely renames the entry, and the pack mounts.
    EXPECT_FALSE(Mount(Forge(file, kNameAt + 1, 'b')));  // No terminator.
    EXPECT_EQ(Refusal(), kFewer);
    EXPECT_TRUE(Mount(Forge(file, kNameAt, 'b')));
}

TEST_F(PackReader, ReadsNoFurtherThanTheCountedRecords) {
    const std::string file = PackOf({{"a", "content"}, {"b", "sound"}});
    // The count stands in the header, outside the directory that the digest covers, so it can be
    // changed without renewing the digest. Of two records, a count of 3 is refused and a count of
    // 1 hides the second.
    const auto counting = [&file](uint32_t count) {
        std::string counted = file;
        std::memcpy(counted.data() + offsetof(PackHeader, entryCount), &count, sizeof count);
        return counted;
    };
    EXPECT_FALSE(Mount(counting(3)));
    EXPECT_EQ(Refusal(), "its directory holds fewer records than its header counts");
    ASSERT_TRUE(Mount(counting(1)));
    EXPECT_EQ(Read("a"), "content");
    EXPECT_FALSE(m_pack.Exists("b"));
}

TEST_F(PackReader, RefusesAnEntryOfAnotherSizeThanStatedAndSaysSoOnce) {
    const std::string file = PackOf({{"a", "content"}, {"b", "sound"}});
    // "content" has 7 bytes, so 6 and 8 miss by one on either side and the others are far off.
    for (const int32_t size : {0, 6, 8, INT_MAX}) {
        // A damage is said once for the whole process, so this pack has a name of its own.
        ASSERT_TRUE(Mount(Forge(file, kSizeAt, size), kKey, "sized.pack"));
        EXPECT_EQ(Read("a"), "refused") << size;
        EXPECT_EQ(Read("a"), "refused") << size;
        EXPECT_EQ(Read("b"), "sound");
    }
    // Four sizes with two reads each make eight refusals but one line, which names the first size
    // tried.
    EXPECT_EQ(m_log.lines, std::vector<std::string>{
                               "resources: cannot read sized.pack entry a: it does not inflate to "
                               "its 0 bytes"});
}

TEST(Unreadable, KeepsAStrangersControlCharactersOffTheTerminal) {
    const HeardLog log;
    // Escape, newline and delete each become a question mark, while the printable "[2J" stays.
    QLX::ReportUnreadable("pack entry \x1b[2J\nname\x7f", "it is damaged");
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "resources: cannot read pack entry ?[2J?name?: it is damaged"});
}

}  // namespace
