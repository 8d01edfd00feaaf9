/*
 * Tests the engine's services without an engine: decompression, random numbers, clocks and access
 * to asset files. The clock and the assets folder are settings shared by the whole process, so the
 * tests that change them set them again before they end.
 */
#include <gtest/gtest.h>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/engine/Assets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Inflate.h"
#include "platform/engine/Random.h"
#include "support/TempDir.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Deflate(const Bytes& bytes, bool gzip) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own. The output
    // is sized by deflateBound, so the single Z_FINISH call below has room to finish.
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + (gzip ? 16 : 0), 8, 0);
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_in = bytes.data();
    stream.avail_in = bytes.size();
    stream.next_out = packed.data();
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

TEST(Inflate, ReadsBothFormatsWhateverTheHint) {
    const Bytes bytes(100000, 'v');
    for (const bool gzip : {false, true}) {
        // The hint may be absent, exact or absurd; SIZE_MAX could not be allocated as it stands.
        for (const size_t hint : {size_t{0}, bytes.size(), SIZE_MAX}) {
            EXPECT_EQ(Inflate(Deflate(bytes, gzip), hint), bytes);
        }
    }
}

TEST(Inflate, GivesNothingForACutAlteredOrOverlongStream) {
    const Bytes bytes(1000, 'v');
    Bytes packed = Deflate(bytes, /*gzip=*/false);
    EXPECT_EQ(Inflate(packed, 0, 1000), bytes);
    EXPECT_TRUE(Inflate(packed, 0, 999).empty());
    EXPECT_TRUE(Inflate(std::span(packed).first(packed.size() - 1), 1000).empty());
    EXPECT_TRUE(Inflate({}, 1000).empty());
    // The last byte belongs to the Adler-32, so the data still unpack and only the check fails.
    packed.back() ^= 1;
    EXPECT_TRUE(Inflate(packed, 1000).empty());
}

TEST(EngineRandom, ASeedGivesThePublishedSequence) {
    SeedRandom(5489);
    EXPECT_EQ(NextRandom(), 3499211612u);
    EXPECT_EQ(NextRandom(), 581869302u);
}

TEST(EngineClock, SimulatedTimeMovesOnlyWhenAdvanced) {
    UseSimulatedClock(1000s);
    AdvanceSimulatedClock(1500ms);
    EXPECT_EQ(MonotonicTime(), 1500ms);
    // The epoch starts at the given 1000 s and the monotonic time at zero: 1000 s + 1.5 s =
    // 1001500 ms.
    EXPECT_EQ(EpochTime(), 1001500ms);
    UseSystemClock();
    EXPECT_GT(EpochTime(), 1'600'000'000s);
}

class Assets : public testing::Test {
protected:
    Assets() {
        directory.Write("assets/sound/a..b", "0123456789");
        directory.Write("secret", "outside");
        SetAssetsDirectory(directory.PathOf("assets"));
    }
    ~Assets() override { SetAssetsDirectory(""); }

    TempDir directory;
};

TEST_F(Assets, OnlyFilesInsideTheFolderOpen) {
    EXPECT_EQ(FullPath("sound/a..b"), "assets/sound/a..b");
    EXPECT_EQ(FullPath("missing"), "");
    // The file "secret" does exist beside the folder, so its refusal is not that of a missing
    // file.
    const std::string refused[] = {
        "../secret", "sound/../../secret", directory.PathOf("secret"), "sound", "..", ""};
    for (const std::string& path : refused) EXPECT_FALSE(Asset::Open(path)) << path;
}

TEST_F(Assets, SeekingStaysInsideTheFile) {
    const auto asset = Asset::Open("sound/a..b");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Seek(-4, SEEK_END), 6);
    // 6 + 5 = 11 lies past the 10 bytes, so the seek fails and the position stays 6, as the next
    // seek to 7 shows.
    EXPECT_EQ(asset->Seek(5, SEEK_CUR), -1);
    EXPECT_EQ(asset->Seek(1, SEEK_CUR), 7);
    std::string text(8, ' ');
    text.resize(asset->Read(text.data(), text.size()));
    EXPECT_EQ(text, "789");
}

}  // namespace
