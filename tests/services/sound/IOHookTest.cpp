/*
 * Checks how sound files are found and read, from loose files in a folder or from an enciphered
 * pack. The first tests build paths only. The IOHook fixture then puts different text under the
 * same ids in the pack and the folder, so the bytes read tell which source served them. The last
 * tests cover registration with the stream manager and use from several threads.
 */
#include <thread>

#include "platform/audio/Memory.h"
#include "services/sound/CAkDefaultIOHookBlocking.h"
#include "services/sound/SoundFixture.h"

using namespace audio;

namespace {

constexpr FileFlags kBank{};
constexpr FileFlags kMedia{.codec = Codec::Vorbis};

TEST(FileLocation, JoinsBaseKindLanguageAndName) {
    CAkFileLocationBase location;
    location.SetBasePath("sound/");
    const auto pathOf = [&](auto which, const FileFlags& flags, OpenMode mode = OpenMode::Read) {
        QLX::CString<char> path;
        const Status status = location.GetFullFilePath(which, &flags, mode, path);
        return std::string(status == Status::Success ? path.GetString() : "refused");
    };
    // The id is above 2^31, so printing it as a signed number would give -238283129.
    EXPECT_EQ(pathOf(4056684167U, kBank), "sound/4056684167.bnk");
    EXPECT_EQ(pathOf(7U, kMedia), "sound/7.wem");
    EXPECT_EQ(pathOf(7U, {.owner = FileOwner::Plugin}), "refused");

    location.SetBankPath("banks/");
    location.SetAudioSrcPath("media/");
    streams::SetLanguage("sv");
    EXPECT_EQ(pathOf(7U, {.codec = Codec::Vorbis, .languageSpecific = true}),
              "sound/media/sv/7.wem");
    EXPECT_EQ(pathOf("a.bnk", {.languageSpecific = true}), "sound/banks/sv/a.bnk");
    // Neither a bank opened for writing nor media opened by name gets its kind's folder; both sit
    // directly under the base.
    EXPECT_EQ(pathOf("a.bnk", kBank, OpenMode::Write), "sound/a.bnk");
    EXPECT_EQ(pathOf("a.wem", kMedia), "sound/a.wem");
    // The language is held by streams, not by the location, so it would outlast this test.
    streams::SetLanguage("");
}

TEST(FileLocation, RefusesPathsThatAreTooLong) {
    CAkFileLocationBase location;
    QLX::CString<char> path;
    const auto byName = [&](size_t length) {
        return location.GetFullFilePath(std::string(length, 'x').c_str(), nullptr, OpenMode::Read,
                                        path);
    };
    const auto setBase = [&](size_t length) {
        return location.SetBasePath(std::string(length, 'x').c_str());
    };
    EXPECT_EQ(setBase(6), Status::Success);
    // A refused base leaves the old one of 6 in force. A whole path may have 259 characters: 6 +
    // 253 fits and 6 + 254 does not, while a name of 260 is rejected on its own.
    EXPECT_EQ(setBase(259), Status::InvalidParameter);
    EXPECT_EQ(byName(253), Status::Success);
    EXPECT_EQ(byName(254), Status::Failure);
    EXPECT_EQ(byName(260), Status::InvalidParameter);

    // With an id, room is kept for the longest name, ten digits and ".bnk". So 245 + 14 = 259
    // passes and 246 + 14 = 260 fails, although "1.bnk" would fit either way.
    setBase(245);
    EXPECT_EQ(location.GetFullFilePath(1U, &kBank, OpenMode::Read, path), Status::Success);
    setBase(246);
    EXPECT_EQ(location.GetFullFilePath(1U, &kBank, OpenMode::Read, path), Status::Failure);
}

class IOHook : public SoundFixture {
protected:
    IOHook() {
        WritePack({{"1.bnk", "packed one"}, {"2.bnk", "packed two"}});
        m_assets.Write("1.bnk", "loose one");
        m_assets.Write("3.bnk", "loose three");
    }

    void OpenPack() { m_hook.OpenPackFile("media.pack", kKey, sizeof kKey); }

    Status Open(uint32_t id, FileDesc& file, OpenMode mode = OpenMode::Read) {
        bool synchronous = false;
        return m_hook.Open(id, mode, &kBank, synchronous, file);
    }

    std::string Read(FileDesc& file, uint64_t position, uint32_t size) {
        // The filler shows up in the result if a read claims success without filling the buffer.
        std::string bytes(size, '?');
        const Status status = m_hook.Read(file, bytes.data(), {position, size});
        return status == Status::Success ? bytes : "failed";
    }

    std::string Contents(uint32_t id) {
        FileDesc file;
        if (Open(id, file) != Status::Success) return "missing";
        const std::string bytes = Read(file, 0, file.size);
        return m_hook.Close(file) == Status::Success ? bytes : "not closed";
    }

    CAkDefaultIOHookBlocking m_hook;
};

TEST_F(IOHook, ReadsOnlyThePackWhileItIsOpen) {
    // A key one byte short does not open the pack, so the loose file is still the one read.
    m_hook.OpenPackFile("media.pack", kKey, sizeof kKey - 1);
    EXPECT_EQ(Contents(1), "loose one");

    OpenPack();
    EXPECT_EQ(Contents(1), "packed one");
    EXPECT_EQ(Contents(3), "missing");
    FileDesc file;
    EXPECT_EQ(Open(1, file, OpenMode::ReadWrite), Status::Failure);

    m_hook.ClosePackFile();
    EXPECT_EQ(Contents(3), "loose three");
}

TEST_F(IOHook, FailsTransfersThatCannotBeMadeWhole) {
    for (const bool packed : {false, true}) {
        if (packed) OpenPack();
        FileDesc file;
        ASSERT_EQ(Open(1, file), Status::Success);
        // Both texts end in "one". Asking for 4 bytes from there crosses the end of the file and
        // must fail as a whole, not return the 3 that exist.
        EXPECT_EQ(Read(file, file.size - 3, 3), "one");
        EXPECT_EQ(Read(file, file.size - 3, 4), "failed");
        EXPECT_EQ(Read(file, 0, 1), packed ? "p" : "l");
        EXPECT_EQ(Read(file, 1000, 1), "failed");
        // Cut to 32 bits, this position would become 0 and the read would wrongly succeed.
        EXPECT_EQ(Read(file, uint64_t{1} << 32, 1), "failed");
        EXPECT_EQ(m_hook.Write(file, "x", {0, 1}), Status::Failure);
        EXPECT_EQ(m_hook.Close(file), Status::Success);
        EXPECT_EQ(m_hook.Close(file), Status::Failure);
    }
}

TEST_F(IOHook, ServesTheStreamManagerBetweenInitAndTerm) {
    // The stream manager must exist before Init and outlive Term, and memory is set up first and
    // taken down last.
    ASSERT_TRUE(memory::Initialize({1, std::malloc, std::free}) && streams::Create());
    EXPECT_EQ(m_hook.Init({Scheduler::Deferred}, false), Status::Failure);
    EXPECT_EQ(m_hook.Init({}, /*asyncOpen=*/true), Status::Success);
    EXPECT_EQ(streams::GetResolver(), &m_hook);

    FileDesc deferred;
    // With asyncOpen the open is only deferred: it succeeds for a file that does not exist and
    // leaves the handle null, but the device is already filled in.
    EXPECT_EQ(Open(99, deferred), Status::Success);
    EXPECT_EQ(deferred.handle, nullptr);
    EXPECT_EQ(streams::GetDeviceHook(deferred.device), &m_hook);

    m_hook.Term();
    EXPECT_EQ(streams::GetResolver(), nullptr);
    EXPECT_EQ(streams::GetDeviceHook(deferred.device), nullptr);
    streams::Destroy();
    memory::Terminate();
}

using IOHookThreads = IOHook;

TEST_F(IOHookThreads, OpensReadsAndClosesFromManyThreads) {
    for (const bool packed : {false, true}) {
        if (packed) OpenPack();
        // The threads are joined at the end of each round, so the pack is never opened while they
        // read, and the captured loop variable stays alive for them.
        std::vector<std::jthread> readers(4);
        for (std::jthread& reader : readers) {
            reader = std::jthread([&] {
                for (int i = 0; i < 100; ++i) {
                    EXPECT_EQ(Contents(1), packed ? "packed one" : "loose one");
                    EXPECT_EQ(Contents(2), packed ? "packed two" : "missing");
                }
            });
        }
    }
}

}  // namespace
