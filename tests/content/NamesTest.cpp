/*
 * Compares the names written in the game's sources with the content that was baked, so that a
 * misspelt or removed name fails here and not while playing. FindInSources collects string
 * literals by pattern, and the tests look each one up among the loaded resources or texts. The
 * last test goes the other way for heroes: it builds each portrait's name from the hero's data and
 * checks the pictures behind it.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "content/BakedContent.h"
#include "framework/resources/Resources.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/scenery/Skins.h"

using namespace QLX;

namespace fs = std::filesystem;

namespace {

/// What the first group of `pattern` matches in the sources of the layers that use content.
std::set<std::string> FindInSources(const char* pattern) {
    const std::regex expression(pattern);
    std::set<std::string> found;
    for (const char* layer : {"shell", "game", "menus", "app"}) {
        for (const fs::path& file :
             fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / layer)) {
            // Its strings name the elements of the settings document.
            if (file.filename() == "GameData.cpp" || fs::is_directory(file)) continue;
            std::ifstream stream(file);
            // Matching line by line means that a call whose name stands on the next line is not
            // found.
            for (std::string line; std::getline(stream, line);) {
                if (line.find('"') == std::string::npos) continue;
                for (std::sregex_token_iterator it(line.begin(), line.end(), expression, 1), end;
                     it != end; ++it) {
                    found.insert(*it);
                }
            }
        }
    }
    return found;
}

using Names = BakedContent;

}  // namespace

TEST_F(Names, EveryPictureAndFontThatTheSourcesNameExists) {
    // Pictures of the location and the hero are named in the sources too, but exist only once one
    // of each is loaded.
    SelectLocation(0);
    SelectHero(0);
    // Any literal in snake case, and any word handed to a function that takes a picture's name.
    std::set<std::string> names = FindInSources(R"re("([a-z]+_[a-z0-9_]+|[a-z]+-buttons)")re");
    names.merge(
        FindInSources(R"re((?:GetAnimResource|SetUpSprite|Initialize)\([^"]*"([a-z]+)")re"));

    // One name for each pattern: "cash" has no underscore, so only the second can find it. If a
    // pattern stopped matching, the loop below would have less to check and pass all the same.
    EXPECT_TRUE(names.contains("popup_texture") && names.contains("cash"));
    for (const std::string& name : names) {
        EXPECT_TRUE(Resources::GetInstance()->Get(name.c_str())) << name;
    }
}

TEST_F(Names, EveryTextThatTheSourcesNameExists) {
    std::set<std::string> ids = FindInSources(R"re(L"([A-Z]\w+)")re");
    // The game fills these in while it runs, so they have no text to look up.
    for (const char* setByTheGame : {"SpinCount", "RewardCash"}) ids.erase(setByTheGame);
    ids.erase("UserData");  // a class of cloud objects
    // Added by hand so that they are checked even where no literal spells them out.
    ids.insert({"TrickTutorial0", "TrickTutorial1", "TrickTutorial2"});

    EXPECT_TRUE(ids.contains("Fever"));
    for (const std::string& id : ids) {
        // The pattern lets through only letters, digits and underscores, so widening each
        // character by itself is exact.
        const std::wstring wide(id.begin(), id.end());
        EXPECT_FALSE(GameStrings::GetInstance()->GetSource(wide.c_str()).IsEmpty()) << id;
    }
}

TEST_F(Names, EveryHeroHasAPortraitAndFifteenPoses) {
    const GameData& data = *GameData::GetInstance();
    // Four heroes to a location, the same number that the roster is held to when it is composed.
    ASSERT_EQ(data.GetHeroCount(), 4 * data.GetSkinCount());
    for (int i = 0; i < data.GetHeroCount(); ++i) {
        const HeroData& hero = *data.GetHero(i);
        // A hero with skin 2 and alt 1 has the portrait "skater2_1".
        const std::string portrait =
            "skater" + std::to_string(hero.skin) + "_" + std::to_string(hero.alt);
        SCOPED_TRACE(portrait);
        SelectHero(i);

        EXPECT_TRUE(GetAnimResource(portrait.c_str()).texture);
        EXPECT_TRUE(GetSkin()->skater.texture);
        EXPECT_EQ(GetSkin()->skater.GetSize(), (Vec2{122, 108}));
        EXPECT_GE(GetSkin()->skater.frames, 15);
    }
}
