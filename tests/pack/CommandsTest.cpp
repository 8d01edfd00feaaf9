/*
 * Runs the pack tool's create, list and extract commands in process, on files in a temporary
 * folder, and checks the status, the messages and what ends up on disk. Packs that the create
 * command would not make, damaged or with hostile names, are built directly with PackWriter and
 * the default key. The tests of refused packs also look for files left behind, because extract has
 * to check all names before it writes the first file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "framework/io/PackKey.h"
#include "pack/Commands.h"
#include "pack/PackWriter.h"
#include "support/TempDir.h"

namespace {

class PackTool : public testing::Test {
protected:
    /// Also checks that a failure is status 1 and one line, and that success is silent.
    bool Succeeds(const std::vector<std::string>& arguments) {
        std::ostringstream errors;
        const int status = pack::Run(arguments, m_output, errors);
        const std::string message = errors.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), status) << message;
        return status == 0;
    }

    // Has to stay ahead of the paths below, which are initialized from it in the order of
    // declaration.
    TempDir m_dir;
    const std::string m_in = m_dir.PathOf("in");
    const std::string m_pack = m_dir.PathOf("media.pack");
    const std::string m_out = m_dir.PathOf("out");
    std::ostringstream m_output;
};

TEST_F(PackTool, RoundTripsAFolderUnderSortedLowerCaseNames) {
    // The length is given because the text begins with a null byte, at which a plain C string
    // would end.
    const std::string binary("\0\xFF\r\n", 4);
    m_dir.Write("in/Sound/1.BNK", binary);
    m_dir.Write("in/empty", "");
    // The slash at the end must not find its way into the names.
    ASSERT_TRUE(Succeeds({"create", m_in + "/", m_pack}));
    ASSERT_TRUE(Succeeds({"list", m_pack}));
    // The output is gathered over all the commands of a test, so this also shows that create
    // printed nothing to it.
    EXPECT_EQ(m_output.str(), "empty\nsound/1.bnk\n");
    ASSERT_TRUE(Succeeds({"extract", m_pack, m_out}));
    EXPECT_EQ(m_dir.Read("out/sound/1.bnk"), binary);
    EXPECT_TRUE(m_dir.Has("out/empty"));

    // The same files give the same bytes, even with an earlier pack lying among them.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(Succeeds({"create", m_out, m_out + "/again.pack"}));
        EXPECT_EQ(m_dir.Read("out/again.pack"), m_dir.Read("media.pack"));
    }
}

TEST_F(PackTool, TakesAnotherKeyAnywhereOnTheLine) {
    m_dir.Write("in/a", "content");
    ASSERT_TRUE(Succeeds({"--key", "00ff", "create", m_in, m_pack}));
    // Hex digits count the same in either case, and the option may stand before or after the
    // command.
    EXPECT_TRUE(Succeeds({"list", m_pack, "--key", "00FF"}));
    EXPECT_FALSE(Succeeds({"list", m_pack}));
    // Refused as empty, as an odd number of digits and for a letter that is no hex digit.
    for (const char* key : {"", "00ff0", "00fg"}) {
        EXPECT_FALSE(Succeeds({"create", m_in, m_pack, "--key", key})) << key;
    }
    EXPECT_FALSE(Succeeds({"list", m_pack, "--key"}));
}

TEST_F(PackTool, RefusesBadCommandsAndNamesThatWouldClash) {
    EXPECT_FALSE(Succeeds({}));
    // Neither the pack nor the input folder exists yet; the Write below creates the folder, so
    // that the later refusals have other reasons.
    EXPECT_FALSE(Succeeds({"list", m_pack}));
    EXPECT_FALSE(Succeeds({"create", m_in, m_pack}));
    m_dir.Write("in/a", "");
    EXPECT_FALSE(Succeeds({"create", m_in}));
    EXPECT_FALSE(Succeeds({"create", m_in, m_dir.PathOf("no/such/folder.pack")}));
    // Both files would be called "a" in the pack, as names are put into lower case.
    m_dir.Write("in/A", "");
    EXPECT_FALSE(Succeeds({"create", m_in, m_pack}));
    EXPECT_FALSE(m_dir.Has("media.pack"));
}

TEST_F(PackTool, SaysInItsOneLineWhyAPackOrAnEntryCannotBeRead) {
    std::ostringstream errors;
    m_dir.Write("media.pack", "short");
    EXPECT_EQ(pack::Run({"list", m_pack}, m_output, errors), 1);
    EXPECT_NE(errors.str().find("shorter than its header"), std::string::npos) << errors.str();

    pack::PackWriter writer;
    writer.Add("level.xml", std::string(4000, 'x') + "<level/>");
    std::string bytes = writer.Build(QLX::DerivePackKey());
    // An XOR with a value other than zero is sure to change the byte. The length stays the same,
    // so the pack still opens and the fault only shows when the entry is unpacked.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x5A);
    m_dir.Write("media.pack", bytes);
    errors.str("");
    EXPECT_EQ(pack::Run({"extract", m_pack, m_out}, m_output, errors), 1);
    const std::string message = errors.str();
    EXPECT_NE(message.find("level.xml: it does not inflate"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

TEST_F(PackTool, ExtractsNothingWhenANameWouldLeaveTheFolder) {
    std::filesystem::create_directory(m_out);
    // Leads out of the output folder to its parent, so that "link/escaped" would land outside
    // without any ".." in its name.
    std::filesystem::create_directory_symlink(m_dir.Path(), m_out + "/link");
    // Climbing with either kind of slash, an absolute path, a way through the link, a line break
    // that must not split the one-line message, and no name at all.
    const std::string names[] = {"../escaped",   "a\\..\\..\\escaped", m_dir.PathOf("escaped"),
                                 "link/escaped", "../two\nlines",      ""};
    for (const std::string& name : names) {
        pack::PackWriter writer;
        // Comes first and is fine by itself; it must still not be written, since a later name is
        // refused.
        writer.Add("harmless", "content");
        writer.Add(name, "content");
        m_dir.Write("media.pack", writer.Build(QLX::DerivePackKey()));
        EXPECT_FALSE(Succeeds({"extract", m_pack, m_out})) << name;
        EXPECT_FALSE(m_dir.Has("escaped") || m_dir.Has("out/harmless")) << name;
    }
}

TEST_F(PackTool, ExtractsNothingWhenAFileWouldStandWhereAFolderIsNeeded) {
    // The names in the pack, and what already lies in the output folder: a folder if it ends in a
    // slash, a file otherwise, nothing if empty. "a/./b" and "a/b/c" clash because the first is
    // the file "a/b" once its path is tidied.
    const struct {
        std::vector<std::string> names;
        std::string inFolder;
    } cases[] = {
        {{"ok.txt", "ok.txt/inner"}, ""}, {{"a/b/inner", "a/b"}, ""}, {{"a/./b", "a/b/c"}, ""},
        {{"ok.txt"}, "ok.txt/"},          {{"a/b/inner"}, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names.front() + " " + c.inFolder);
        // What one case leaves behind could otherwise be the reason for the next one's refusal.
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directory(m_out);
        if (c.inFolder.ends_with('/')) {
            std::filesystem::create_directory(m_out + "/" + c.inFolder);
        } else if (!c.inFolder.empty()) {
            m_dir.Write("out/" + c.inFolder, "there before");
        }
        pack::PackWriter writer;
        writer.Add("harmless", "content");
        for (const std::string& name : c.names) writer.Add(name, "content");
        m_dir.Write("media.pack", writer.Build(QLX::DerivePackKey()));
        EXPECT_FALSE(Succeeds({"extract", m_pack, m_out}));
        EXPECT_FALSE(m_dir.Has("out/harmless"));
    }
}

}  // namespace
