/*
 * Runs Bake on small recipes and checks which files it reports as made and what it leaves in the
 * pack. The runs within a test share one pack and one ledger, so each run sees what the last one
 * left, while each test gets a fresh folder.
 */
#include <gtest/gtest.h>

#include "bake/Oven.h"
#include "support/TempDir.h"

using namespace bake;

namespace {

using Paths = std::vector<std::string>;

// The hash of the text serves as the recipe's key, so a changed text reads as a changed recipe.
Recipe Text(const std::string& path, const std::string& text) {
    return {path, std::hash<std::string>()(text), [text] { return text; }};
}

class Oven : public testing::Test {
protected:
    Paths Run(const std::vector<Recipe>& recipes, size_t version = 1) {
        return Bake(recipes, m_dir.PathOf("pack"), m_dir.PathOf("ledger"), version);
    }

    TempDir m_dir;
};

}  // namespace

TEST_F(Oven, MakesOnlyWhatChangedOrWentMissing) {
    EXPECT_EQ(Run({Text("a", "1"), Text("in/b", "2")}), (Paths{"a", "in/b"}));
    EXPECT_EQ(Run({Text("a", "1"), Text("in/b", "2")}), Paths{});
    EXPECT_EQ(Run({Text("a", "1"), Text("in/b", "3")}), Paths{"in/b"});
    EXPECT_EQ(m_dir.Read("pack/in/b"), "3");

    fs::remove(m_dir.PathOf("pack/a"));
    EXPECT_EQ(Run({Text("a", "1"), Text("in/b", "3")}), Paths{"a"});
    // Nothing differs here but the version, and that alone remakes both files.
    EXPECT_EQ(Run({Text("a", "1"), Text("in/b", "3")}, 2), (Paths{"a", "in/b"}));
}

TEST_F(Oven, RemovesItsOwnLeftoversAndNothingElse) {
    m_dir.Write("pack/sound/tune", "la");
    Run({Text("a", "1"), Text("b", "2")});
    Run({Text("a", "1")});

    EXPECT_FALSE(m_dir.Has("pack/b"));
    EXPECT_TRUE(m_dir.Has("pack/a"));
    EXPECT_TRUE(m_dir.Has("pack/sound/tune"));
}

TEST_F(Oven, RemakesAFileThatAFailedBakeOverwrote) {
    Run({Text("a", "good")});
    const Recipe broken{"b", 1, []() -> std::string { throw Error("b.svg", "is broken"); }};
    EXPECT_THROW(Run({Text("a", "changed"), broken}), Error);

    // The key of "good" equals that of the first run, so a ledger left as it was before the
    // failure would make "changed" look up to date.
    Run({Text("a", "good")});
    EXPECT_EQ(m_dir.Read("pack/a"), "good");
}

TEST_F(Oven, RefusesTwoRecipesForOneFile) {
    EXPECT_THROW(Run({Text("a", "1"), Text("a", "2")}), Error);
}
