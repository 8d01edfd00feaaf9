/*
 * Checks the heroes and spectators composed from HEROES_DIR, and how mistakes in their files are
 * reported. The first three tests compose the real files and look at the result: the order of the
 * heroes, what no two of them may share, and the rendered pixels of their cells. The last test
 * spoils a temporary copy of the files, one edit at a time, and reads the message of the Error
 * that composing must throw.
 */
#include <gtest/gtest.h>

#include <set>

#include "bake/Heroes.h"
#include "bake/Spectators.h"
#include "game/scenery/StadiumLocation.h"
#include "support/TempDir.h"

using namespace bake;

namespace {

/// The frames that are empty, or whose drawing reaches their edge and so is cut off.
std::vector<int> FindSpoiltFrames(const Picture& picture, int count) {
    // Alpha of 16 or less counts as blank, so a trace of antialiasing on the border does not pass
    // for a cut drawing, and a nearly invisible frame does not pass for a drawn one.
    constexpr int kFaint = 16;
    const Image image = Render(picture);
    const int width = picture.width / picture.columns;
    const int height = picture.height / picture.rows;
    std::vector<int> spoilt;
    for (int frame = 0; frame < count; ++frame) {
        // Frames run row by row: with 4 columns, frame 6 sits in column 2 of row 1, so its cell
        // starts at x = 2 * width and y = 1 * height.
        const int left = frame % picture.columns * width;
        const int top = frame / picture.columns * height;
        bool drawn = false;
        bool cut = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.At(left + x, top + y).alpha <= kFaint) continue;
                drawn = true;
                cut |= x == 0 || y == 0 || x == width - 1 || y == height - 1;
            }
        }
        if (cut || !drawn) spoilt.push_back(frame);
    }
    return spoilt;
}

}  // namespace

// The first hero of each location must stand at that location's own index, so the remaining heroes
// can only follow after all of these. The size is asserted first because the loop indexes without
// a check.
TEST(Heroes, EachLocationsFirstHeroHasItsIndex) {
    const std::vector<Hero> heroes = ComposeHeroes(HEROES_DIR);
    ASSERT_GT(heroes.size(), size_t(kStadiumLocation));
    for (int i = 0; i <= kStadiumLocation; ++i)
        EXPECT_EQ(heroes[i].Suffix(), std::to_string(i) + "_0");
}

TEST(Heroes, NoTwoShareANameOrAHead) {
    std::set<std::string> names;
    std::set<fs::path> heads;
    for (const Hero& hero : ComposeHeroes(HEROES_DIR)) {
        EXPECT_TRUE(names.insert(hero.name).second) << hero.name;
        EXPECT_TRUE(heads.insert(hero.poses.source).second) << hero.name;
    }
}

TEST(Heroes, EveryDrawingFitsItsCell) {
    const std::vector<int> none;
    for (const Hero& hero : ComposeHeroes(HEROES_DIR)) {
        EXPECT_EQ(FindSpoiltFrames(hero.poses, 15), none) << hero.name;
        EXPECT_EQ(FindSpoiltFrames(hero.portrait, 1), none) << hero.name;
    }
    EXPECT_EQ(FindSpoiltFrames(ComposeSpectators(HEROES_DIR).people, 90), none);
}

TEST(Heroes, AMistakeNamesTheFileToBlameAndWhatIsWrong) {
    // One edit and its outcome: the first `right` found in `file` becomes `wrong`, and the error
    // must contain `said`.
    struct Mistake {
        std::string file;
        std::string right;
        std::string wrong;
        std::string said;
        // Defaults to the edited file, which works because `file` is declared, and so initialised,
        // earlier. One row overrides it: a gesture that does not exist is blamed on spectator.svg,
        // although the edit is in spectators.xml.
        std::string blamed = file;
    };
    std::string tooMany;
    // These crews alone fill the limit, so the heroes already in the roster push it over. Each
    // added crew has a single hero, yet the expected message is the one about the limit, not the
    // one about needing 4 heroes.
    for (size_t crew = 0; crew < kMostRecords; ++crew) tooMany += "<Crew><Hero/></Crew>";
    const Mistake mistakes[] = {
        {"roster.xml", "voice=\"male\"", "voice=\"bass\"", "line 6: <Hero \"Ollie\">: \"bass\" is"},
        {"roster.xml", "price=\"300\"", "price=\"-300\"",
         "line 9: \"price\" of <Hero \"Nana Dot\"> is \"-300\", but it must be a whole number from "
         "0 up"},
        {"roster.xml", "price=\"300\"", "price=\"299.5\"", "<Hero \"Nana Dot\"> is \"299.5\", but"},
        {"roster.xml", "price=\"300\"", "price=\"3e2\"", "<Hero \"Nana Dot\"> is \"3e2\", but"},
        {"roster.xml", "</Roster>", tooMany + "</Roster>",
         "<Hero> is past the 1024 heroes of whom the game keeps a record"},
        {"roster.xml", "skin=", "skn=", "line 6: <Hero \"Ollie\"> lacks \"skin\""},
        {"roster.xml", "deck=", "plank=", "line 6: <Hero \"Ollie\"> lacks \"deck\""},
        {"roster.xml", "badge=", "mood=\"joy\" badge=", "<Hero \"Ollie\"> has \"mood\", which"},
        {"roster.xml", "<Crew>", "<Crew/><Crew>", "line 5: location 0 needs 4 heroes"},
        {"roster.xml", "<Hero name=\"Gnorman\"", "</Crew><Crew><Hero name=\"Gnorman\"",
         "needs 4 heroes"},
        {"roster.xml", "</Crew>", "<Coach/></Crew>", "<Crew> holds <Coach>, which nothing"},
        {"roster.xml", "outfit=\"tee\"", "outfit=\"toga\"",
         "line 6: <Hero \"Ollie\"> wears the outfit \"toga\", but there is no outfits/toga.svg"},
        {"roster.xml", "head=\"granny\"", "head=\"granny2\"", "there is no heads/granny2.svg"},
        {"roster.xml", "head=\"granny\"", "head=\"helmet\"",
         "line 9: <Hero \"Nana Dot\"> shares the head \"helmet\" with the hero on line 6"},
        {"roster.xml", "name=\"Nana Dot\"", "name=\"Ollie\"",
         "line 9: <Hero \"Ollie\"> shares the name \"Ollie\" with the hero on line 6"},
        {"poses.xml", "</Poses>", "<Pose/></Poses>", "the game needs 15 poses"},
        {"poses.xml", "<Torso/>", "<Elbow/>", "<Pose \"riding\"> holds <Elbow>, which nothing"},
        {"poses.xml", "<Torso/>", "<Torso turn=\"8\"/>", "<Torso> has \"turn\", which nothing"},
        {"poses.xml", "lean=", "laen=", "line 5: <Pose \"riding\"> has \"laen\", which nothing"},
        {"heads/helmet.svg", "#mouth-", "#trunk-", "refers to \"#trunk-"},
        {"spectators.xml", "</Spectators>", "<Fan/></Spectators>", "the game needs 45 figures"},
        {"spectators.xml", "gesture=\"", "gesture=\"un", "refers to", "spectator.svg"},
        {"spectators.xml", "gesture=", "gestur=", "<Fan> lacks \"gesture\""},
        {"spectators.xml", "ink=", "hat=\"cap\" ink=", "<Fan> has \"hat\", which nothing"},
        {"spectators.xml", "<Fan ", "<Fun ", "<Spectators> holds <Fun>, which nothing"},
    };
    const TempDir dir;
    fs::copy(HEROES_DIR, dir.Path(), fs::copy_options::recursive);
    for (const auto& [file, right, wrong, said, blamed] : mistakes) {
        const std::string sound = dir.Read(file);
        // A `right` that is no longer in the file makes replace() throw std::out_of_range outside
        // the try block, so an outdated row fails the test instead of passing unnoticed.
        dir.Write(file, std::string(sound).replace(sound.find(right), right.size(), wrong));
        try {
            ComposeSpectators(dir.Path());
            ComposeHeroes(dir.Path());
            ADD_FAILURE() << "accepted: " << wrong;
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(dir.PathOf(blamed))) << message;
            EXPECT_NE(message.find(said), std::string::npos) << message;
        }
        // The next row must start from an intact file, or its error could stem from this row's
        // edit.
        dir.Write(file, sound);
    }
}
