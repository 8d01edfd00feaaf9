/*
 * Exercises file names, the streams over memory, files and assets, and the helpers that read a
 * stream to its end or replace a file. The streams share one interface, so the same questions
 * return for each: where a seek stops, how much a write takes and what a closed or failing stream
 * answers. Some tests change settings of the whole process, such as the file size limit or the
 * assets directory, and put them back before they end.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "framework/io/AssetStream.h"
#include "framework/io/FileStream.h"
#include "framework/io/MemoryStream.h"
#include "platform/engine/Files.h"
#include "support/Bytes.h"
#include "support/FailingStream.h"
#include "support/Fifo.h"
#include "support/TempDir.h"

using namespace QLX;
using namespace std::string_literals;

namespace {

// Joins full path, directory, file name, title and extension with bars, so that one string shows
// them all and an empty piece shows as two bars in a row.
std::string Pieces(const FileName& name) {
    return Str(name.GetFullPath()) + '|' + Str(name.GetDirectory()) + '|' +
           Str(name.GetFileName()) + '|' + Str(name.GetTitle()) + '|' + Str(name.GetExtension());
}

TEST(FileName, SplitsAndJoins) {
    // Backslashes become slashes, and only the last dot starts the extension. A colon ends a
    // directory too, and a dot inside a directory's name gives no extension.
    EXPECT_EQ(Pieces("a\\b/c.tar.gz"), "a/b/c.tar.gz|a/b/|c.tar.gz|c.tar|gz");
    EXPECT_EQ(Pieces("disk:readme"), "disk:readme|disk:|readme|readme|");
    EXPECT_EQ(Pieces(".hidden"), ".hidden||.hidden||hidden");
    EXPECT_EQ(Pieces("a.b/"), "a.b/|a.b/|||");
    EXPECT_EQ(Pieces(""), "||||");

    FileName name;
    name.SetDirectory("dir");
    name.SetFileName("x.sav");
    EXPECT_EQ(Pieces(name), "dir/x.sav|dir/|x.sav|x|sav");
    name.SetDirectory("");
    EXPECT_EQ(Pieces(name), "x.sav||x.sav|x|sav");
}

TEST(MemoryStream, GrowsWithZerosAndSeeksBackFromTheEnd) {
    MemoryStream stream;
    char byte = 0;
    // A seek may go past the end. Nothing can be read there, and the write that follows leaves
    // three zeros in front of its bytes.
    EXPECT_EQ(stream.Seek(3, IIOStream::SEEK_BEGIN), 3);
    EXPECT_EQ(stream.Read(&byte, 1), 0);
    EXPECT_EQ(stream.Write("ab", 2), 2);
    EXPECT_EQ(ContentOf(stream), "\0\0\0ab"s);
    // From the end, a positive distance counts backwards: 5 - 2 = 3.
    EXPECT_EQ(stream.Seek(2, IIOStream::SEEK_FROM_END), 3);
    stream.SetSize(2);
    EXPECT_EQ(stream.GetOffset(), 1);
    EXPECT_EQ(stream.Seek(-9, IIOStream::SEEK_CURRENT), 0);

    stream.Seek(INT_MAX, IIOStream::SEEK_BEGIN);
    // One more than INT_MAX would overflow, so the offset stays there and a write takes nothing.
    EXPECT_EQ(stream.Seek(1, IIOStream::SEEK_CURRENT), INT_MAX);
    EXPECT_EQ(stream.Write("ab", 2), 0);
}

TEST(MemoryStream, StaysWithinItsLimit) {
    unsigned char bytes[4] = {'.', '.', '.', '.'};
    MemoryStream external(bytes, 4, IIOStream::ACCESS_READWRITE);
    external.Seek(2, IIOStream::SEEK_BEGIN);
    // Two of the four bytes lie behind the offset, so two of six are taken. Memory given from
    // outside cannot grow either, whatever SetSize asks for.
    EXPECT_EQ(external.Write("abcdef", 6), 2);
    external.SetSize(100);
    EXPECT_EQ(ContentOf(external), "..ab");

    MemoryStream limited("name", 0, 4, IIOStream::ACCESS_READWRITE);
    EXPECT_EQ(limited.Write("abcdef", 6), 4);
    EXPECT_EQ(limited.Write("g", 1), 0);
    EXPECT_EQ(ContentOf(limited), "abcd");
}

TEST(FileStream, CreateKeepsAFileAndCreateNewEmptiesIt) {
    const TempDir dir;
    const FileName name = dir.PathOf("new/file").c_str();
    {
        FileStream unclosed;
        // Open does not make a missing file, even for writing. Create makes it along with its
        // folder "new", though not two levels of folders, as the next test shows.
        EXPECT_EQ(unclosed.Open(name, IIOStream::ACCESS_WRITE), nullptr);
        ASSERT_NE(unclosed.Create(name), nullptr);
        // The stream is left open, so its ten bytes must reach the file when the block ends and
        // destroys it.
        unclosed.Write("0123456789", 10);
    }
    FileStream file;
    file.Create(name);
    EXPECT_EQ(file.Seek(-3, IIOStream::SEEK_FROM_END), 7);
    EXPECT_EQ(file.GetSize(), 10);
    EXPECT_EQ(file.GetOffset(), 7);
    file.CreateNew(name);
    EXPECT_EQ(file.GetSize(), 0);
}

TEST(FileStream, ReportsFailuresAndIsInertWhenClosed) {
    const TempDir dir;
    FileStream file;
    EXPECT_EQ(file.Open(dir.Path().c_str(), IIOStream::ACCESS_READ), nullptr);
    EXPECT_EQ(file.Create(dir.PathOf("two/levels/file").c_str()), nullptr);
    // The result is not null even though a folder cannot be opened this way, so only IsOpen tells
    // that it failed.
    EXPECT_NE(file.CreateNew(dir.Path().c_str()), nullptr);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Write("x", 1), 0);
    EXPECT_EQ(ContentOf(file), "");
    EXPECT_FALSE(file.Close(&file));

    MemoryStream stranger;
    file.Create(dir.PathOf("file").c_str());
    // Close accepts the stream itself or null, and refuses another stream without closing this
    // one.
    EXPECT_FALSE(file.Close(&stranger));
    EXPECT_TRUE(file.Close(nullptr));
}

TEST(ReadAll, FailsAfterWhatCouldBeRead) {
    Array<unsigned char> bytes;
    FailingStream stream("0123456789", 4);
    // Reading starts at the current offset, and the stream fails after its first 4 bytes, so
    // offsets 1 to 3 give "123".
    stream.Seek(1, IIOStream::SEEK_BEGIN);
    EXPECT_FALSE(ReadAll(stream, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "123");

    MemoryStream whole = StreamOf("abc");
    EXPECT_TRUE(ReadAll(whole, bytes));
    // The array held "123" before, so ReadAll replaces its content instead of adding to it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");
}

TEST(FileStream, GivesNoOffsetOrSizePastWhatAnIntHolds) {
    // 3 * 2^30 = 3221225472 is more than INT_MAX, 2147483647. The file is stretched to one byte
    // less, and the appended 'z' becomes its last byte.
    constexpr int64_t kSize = int64_t{3} << 30;
    const TempDir dir;
    const std::string path = dir.Write("large", "");
    std::filesystem::resize_file(path, kSize - 1);
    std::ofstream(path, std::ios::app) << 'z';

    FileStream file;
    ASSERT_NE(file.OpenRegularFile(path.c_str()), nullptr);
    EXPECT_EQ(file.GetSize(), IIOStream::kOutOfReach);
    EXPECT_TRUE(file.IsEndOfStream()) << "a loop that reads to the end reads none of it";
    Array<unsigned char> bytes;
    EXPECT_FALSE(ReadAll(file, bytes));
    EXPECT_EQ(bytes.GetCount(), 0);

    // Asking for the size comes back to an offset that an int cannot hold.
    EXPECT_EQ(file.Seek(-1, IIOStream::SEEK_FROM_END), IIOStream::kOutOfReach);
    EXPECT_EQ(file.GetOffset(), IIOStream::kOutOfReach);
    EXPECT_EQ(file.GetSize(), IIOStream::kOutOfReach);
    char last = 0;
    // The stream still stands at the true position although it cannot name it, so this reads the
    // file's last byte.
    EXPECT_EQ(file.Read(&last, 1), 1);
    EXPECT_EQ(last, 'z');
    EXPECT_TRUE(file.IsEndOfStream());

    EXPECT_EQ(file.Seek(INT_MAX, IIOStream::SEEK_BEGIN), INT_MAX);
    EXPECT_EQ(file.Seek(1, IIOStream::SEEK_CURRENT), IIOStream::kOutOfReach);
}

TEST(ReplaceFile, LeavesTheEarlierFileWholeWhenTheDiskFillsUp) {
    const TempDir dir;
    const FileName name = dir.PathOf("save").c_str();
    ASSERT_TRUE(ReplaceFile(name, AsBytes("earlier")));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Ten bytes hold "earlier" but not the longer text. Only the soft limit changes, so it can be
    // raised again afterwards.
    const rlimit tight{10, usual.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = ReplaceFile(name, AsBytes("more than ten bytes"));
    // Limit and handler belong to the whole process, so they are restored before the checks below
    // write anything.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(dir.Read("save"), "earlier");
    EXPECT_FALSE(dir.Has("save.new"));
}

TEST(ReplaceFile, WritesANewDraftOfItsOwnWhateverStandsAtTheDraftsName) {
    namespace fs = std::filesystem;
    const TempDir dir;
    const TempDir outside;
    const std::string file = outside.PathOf("file");
    const std::string nothing = outside.PathOf("nothing");
    // More than a pipe holds, so that a FIFO at the draft's name would take only the start.
    const std::string record(1 << 20, 'r');
    // The last member is the result expected of ReplaceFile. Only a folder with something in it
    // stops the draft; links and the FIFO give way to a new file.
    const struct {
        const char* what;
        std::function<void(const std::string& draft)> make;
        bool replaced;
    } cases[] = {
        {"a link to a file", [&](auto& draft) { fs::create_symlink(file, draft); }, true},
        {"a link to nothing", [&](auto& draft) { fs::create_symlink(nothing, draft); }, true},
        {"a FIFO", MakeFifo, true},
        {"a folder", [](auto& draft) { fs::create_directories(draft + "/inside"); }, false},
    };
    for (const auto& c : cases) {
        const FileName name = dir.PathOf("save").c_str();
        ASSERT_TRUE(ReplaceFile(name, AsBytes("earlier")));
        outside.Write("file", "untouched");
        const std::string draft = dir.PathOf("save.new");
        c.make(draft);

        bool replaced = false;
        // Opening a FIFO can wait for another process, so the call runs under a helper that
        // notices if it does not finish.
        EXPECT_TRUE(FinishesWithoutAPeer(draft, [&] {
            replaced = ReplaceFile(name, AsBytes(record));
        })) << c.what;
        EXPECT_EQ(replaced, c.replaced) << c.what;
        // Comparing inside EXPECT_TRUE keeps a failure from printing a megabyte of text.
        EXPECT_TRUE(dir.Read("save") == (c.replaced ? record : "earlier")) << c.what;
        EXPECT_EQ(outside.Read("file"), "untouched") << c.what;
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(fs::exists(nothing)) << c.what;
        EXPECT_EQ(fs::is_directory(draft), !c.replaced) << c.what;
        fs::remove_all(draft);
        fs::remove(nothing);
    }
}

TEST(AssetStream, OnlyReadsAndOnlyInsideTheAssets) {
    const TempDir dir;
    dir.Write("assets/a/digits", "0123456789");
    const std::string secret = dir.Write("secret", "");
    engine::SetAssetsDirectory(dir.PathOf("assets"));

    AssetStream assets;
    // The file exists one level above the assets, so the refusal comes from the path and not from
    // a missing file. The absolute path below is refused as well.
    EXPECT_FALSE(assets.Exists("..\\secret"));
    EXPECT_EQ(assets.Open(secret.c_str(), IIOStream::ACCESS_READ), nullptr);
    // Opening for reading and writing succeeds, but the write still takes nothing.
    EXPECT_NE(assets.Open("a\\digits", IIOStream::ACCESS_READWRITE), nullptr);
    EXPECT_EQ(assets.Write("x", 1), 0);
    EXPECT_EQ(assets.Seek(-3, IIOStream::SEEK_FROM_END), 7);
    Array<unsigned char> rest;
    EXPECT_TRUE(ReadAll(assets, rest));
    EXPECT_EQ(std::string(rest.begin(), rest.end()), "789");
    EXPECT_TRUE(assets.IsEndOfStream());
    EXPECT_TRUE(assets.Close(&assets));
    engine::SetAssetsDirectory("");
}

}  // namespace
