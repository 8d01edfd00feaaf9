/*
 * Plans the bake of a tiny content folder and checks which textures a change reaches and how wrong
 * content is refused. The fixture writes a valid set of files into a temporary folder, and a test
 * then changes or spoils part of it. Fingerprints reads the catalogue and plans the pack, and
 * ExpectFault does the same but expects an error that names the path at fault. Reset must come
 * between cases, because a fault left over from one could be reported in place of the next.
 */
#include <gtest/gtest.h>

#include <map>

#include "bake/Catalogue.h"
#include "bake/Plan.h"
#include "game/data/SaveState.h"
#include "game/scenery/StadiumLocation.h"
#include "support/TempDir.h"

using namespace bake;

namespace {

constexpr std::string_view kBlank =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
// Takes in the props.svg of its own folder, so the fingerprint of a picture can depend on a second
// file.
constexpr std::string_view kIncluding =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' "
    "width='8' height='8'><xi:include href='props.svg'/></svg>";

/// The least content that bakes.
class SmallContent : public testing::Test {
protected:
    SmallContent() { Reset(); }

    // Overwrites the shared files but deletes only the locations. A case that writes any other
    // file must see to its removal itself, or that file is still there in the next case.
    void Reset() const {
        m_dir.Write("fonts.xml", "<Fonts/>");
        m_dir.Write("settings/a.xml", "<Strings><String name='Hello'>Hi</String></Strings>");
        m_dir.Write("settings/b.xml", "<Strings/>");
        m_dir.Write("pictures/bg_title_x.svg", kBlank);
        fs::remove_all(m_dir.PathOf("locations"));
        AddLocation("00-yard");
    }

    void AddLocation(const std::string& folder) const {
        const std::string path = "locations/" + folder + "/";
        // The folder serves as the location's name because two locations may not share one. The
        // challenge is needed as soon as another location follows.
        m_dir.Write(path + "location.xml", "<Location name='" + folder +
                                               "'><Challenge><Trick type='Trick_Grind'/>"
                                               "</Challenge></Location>");
        m_dir.Write(path + "backdrop.svg", kIncluding);
        for (const std::string name : {"props", "ramp", "menu", "banner", "strip"}) {
            m_dir.Write(path + name + ".svg", kBlank);
        }
    }

    /// Expects the bake to stop with an error that starts with the file and says `said`.
    void ExpectFault(const std::string& file, const std::string& said) const {
        try {
            Fingerprints();
            ADD_FAILURE() << "accepted; expected: " << said;
        } catch (const Error& error) {
            const std::string message = error.what();
            // Only the start has to match, so a case that blames a folder would also accept an
            // error about a file inside it. The text in said has to tell the two apart.
            EXPECT_TRUE(message.starts_with(m_dir.PathOf(file))) << message;
            EXPECT_NE(message.find(said), std::string::npos) << message;
        }
    }

    std::map<std::string, size_t> Fingerprints() const {
        std::map<std::string, size_t> fingerprints;
        for (const Recipe& recipe : PlanPack(ReadCatalogue(m_dir.Path()))) {
            // Keyed by the texture's path, so that two plans can be compared texture by texture.
            fingerprints[recipe.path] = recipe.fingerprint;
        }
        return fingerprints;
    }

    TempDir m_dir;
};

}  // namespace

TEST_F(SmallContent, ChangingAnIncludedFileTouchesOnlyTheTexturesThatUseIt) {
    auto before = Fingerprints();
    m_dir.Write("locations/00-yard/props.svg",
                "<svg xmlns='http://www.w3.org/2000/svg'><g/></svg>");

    std::vector<std::string> changed;
    for (const auto& [path, fingerprint] : Fingerprints()) {
        // A path that the first plan lacked reads as 0 here and so is most likely listed as
        // changed. One that has gone from the second plan is not noticed.
        if (before[path] != fingerprint) changed.push_back(path);
    }
    // The backdrop is the one picture that includes props.svg. An empty list would mean that the
    // include is not followed, and a longer one that textures are baked again for nothing.
    EXPECT_EQ(changed, std::vector<std::string>{"game/skin0_backdrop.png"});
}

/// The game keeps no record past these.
static_assert(kMostRecords == SaveState::kMaxIndex + 1);

TEST_F(SmallContent, NamesTheFileAndLineOfASettingThatIsWrong) {
    const std::string location = "locations/00-yard/location.xml";
    const auto challenges = [](int count, const std::string& inside) {
        std::string text = "<Location name='Yard'>\n";
        for (int i = 0; i < count; ++i) text += "  <Challenge>" + inside + "</Challenge>\n";
        return text + "</Location>";
    };
    const auto challenge = [&](const std::string& inside) { return challenges(1, inside); };
    // Left open on purpose: each case adds its own attributes and closes the tag.
    const std::string spin = "<Trick type='Trick_FrontSpin' spin='360'";
    // Each case replaces one file of the valid content. The repeated "Hello" clashes with the one
    // that Reset puts into a.xml. The bad counts lie around the whole numbers from 1 up: a word,
    // zero, a fraction, a leading space and a number too large for 32 bits. A spin of 540 is one
    // turn and a half, so it is no multiple of 360.
    const struct {
        std::string file;
        std::string text;
        std::string said;
    } cases[] = {
        {"settings/b.xml", "<Strings><String name='Hello'>Again</String></Strings>",
         "\"Hello\" is also in"},
        {"settings/b.xml", "<Strings><String>No id</String></Strings>", "<String> lacks \"name\""},
        {"settings/b.xml", "<Texts/>", "the top element must be <Strings>"},
        {"settings/b.xml", "<Strings>\n<String name='Hi' lang='en'>Hi</String></Strings>",
         "line 2: <String \"Hi\"> has \"lang\", which nothing reads; it takes \"name\""},
        {"settings/b.xml", "<Strings><Text name='Hi'/></Strings>",
         "<Strings> holds <Text>, which nothing reads; it takes <String>"},
        {"fonts.xml", "<Fonts><Font name='a' typeface='Nowhere' size='9' lineSpacing='9'/></Fonts>",
         "\"Nowhere\" is not installed"},
        {"fonts.xml",
         "<Fonts>\n<Font name='a' typeface='Nowhere' size='9' lineSpacing='9' shade='2'/></Fonts>",
         "line 2: <Font \"a\"> has \"shade\", which nothing reads"},
        {"fonts.xml", "<Fonts><Style/></Fonts>", "<Fonts> holds <Style>"},
        {location, "<Location/>", "<Location> lacks \"name\""},
        {location, "<Location name='Yard' nmae='Yard'/>", "has \"nmae\", which nothing reads"},
        {location, challenge("<Trick type='Trick_Flip'/>"), "line 2: \"Trick_Flip\" is no trick"},
        {location, challenge("<Trick type='Trick_FrontSpin' cuont='3'/>"),
         "line 2: <Trick> has \"cuont\", which nothing reads; it takes \"type\", \"spin\", "
         "\"count\" or \"perfect\""},
        {location, challenge("<Trick type='Trick_FrontSpin' perfct='true'/>"),
         "line 2: <Trick> has \"perfct\""},
        {location, challenge("<Trik type='Trick_FrontSpin'/>"), "line 2: <Challenge> holds <Trik>"},
        {location, "<Location name='Yard'>\n<Chalenge/>\n</Location>",
         "line 2: <Location \"Yard\"> holds <Chalenge>, which nothing reads; it takes <Challenge>"},
        {location, challenge(spin + " perfect='yes'/>"),
         "line 2: \"perfect\" of <Trick> is \"yes\", but it must be \"true\" or \"false\""},
        {location, challenge(spin + " count='three'/>"),
         "line 2: \"count\" of <Trick> is \"three\", but it must be a whole number from 1 up"},
        {location, challenge(spin + " count='0'/>"), "\"count\" of <Trick> is \"0\", but"},
        {location, challenge(spin + " count='2.5'/>"), "\"count\" of <Trick> is \"2.5\", but"},
        {location, challenge(spin + " count=' 2'/>"), "\"count\" of <Trick> is \" 2\", but"},
        {location, challenge(spin + " count='99999999999'/>"), "is \"99999999999\", but"},
        {location, challenge("<Trick type='Trick_FrontSpin' spin='540'/>"),
         "line 2: \"spin\" of <Trick> is \"540\", but it must be a multiple of 360 from 360 up"},
        {location, challenge("<Trick type='Trick_BackSpin' spin='0'/>"), "<Trick> is \"0\", but"},
        {location, challenge("<Trick type='Trick_BackSpin' spin='full'/>"), "is \"full\", but"},
        {location, challenge("<Trick type='Trick_FrontSpin'/>"), "line 2: <Trick> lacks \"spin\""},
        {location, challenge("<Trick type='Trick_Grind' spin='360'/>"),
         "line 2: a \"Trick_Grind\" takes no \"spin\"; only a spin shows its turns"},
        {location, challenge("<Trick type='Trick_Grind'/><Trick type='Trick_Fakie' count='2'/>"),
         "line 2: \"count\" of a <Trick> in a chain must be 1"},
        {location, challenge(""), "line 2: <Challenge> holds no <Trick>"},
        {location, challenges(SaveState::kMaxChallenges + 1, spin + "/>"),
         "line " + std::to_string(SaveState::kMaxChallenges + 2) + ": <Location \"Yard\"> has " +
             std::to_string(SaveState::kMaxChallenges + 1) + " challenges, but the game keeps " +
             std::to_string(SaveState::kMaxChallenges)},
        {"locations/00-yard/menu.svg", "<svg width='1024' height='640'/>", "reaches the banner"},
    };
    for (const auto& [file, text, said] : cases) {
        // The cases spoil different files, so without this the fault of an earlier one could be
        // reported first.
        Reset();
        m_dir.Write(file, text);
        ExpectFault(file, said);
    }

    // As many challenges as the game keeps, and each value at the edge of what it takes.
    Reset();
    // Each challenge here is a chain of two tricks, in which a count must be 1. This shows that a
    // count of 1 may also be written out.
    m_dir.Write(
        location,
        challenges(SaveState::kMaxChallenges,
                   spin + " perfect='false' count='1'/><Trick type='Trick_Grind' count='1'/>"));
    EXPECT_NO_THROW(Fingerprints());
}

TEST_F(SmallContent, NamesTheFolderThatBreaksTheNumbering) {
    // The added folders join the 00-yard that Reset makes. With 01 and 03 added, the blame falls
    // on the folder after the gap. The stadium has to be the last location and also stand at the
    // number in kStadiumLocation, so it is blamed both when a folder follows it and when it is
    // last at another number.
    const struct {
        std::vector<std::string> added;
        std::string blamed;
        std::string said;
    } cases[] = {
        {{"01-park", "03-night-stadium"}, "03-night-stadium", "none is 02"},
        {{"01-car-park", "01-night-stadium"}, "01-night-stadium", "has the number of "},
        {{"01-night-stadium", "02-car-park"}, "01-night-stadium", "02-car-park follows it"},
        {{"01-night-stadium"}, "01-night-stadium", "change kStadiumLocation in "},
        {{"car-park"}, "car-park", "must start with its number"},
        {{"1park"}, "1park", "must start with its number"},
    };
    for (const auto& [added, blamed, said] : cases) {
        Reset();
        for (const std::string& folder : added) AddLocation(folder);
        ExpectFault("locations/" + blamed, said);
    }
    Reset();
    // Four digits, so that the folders sort by number.
    for (size_t number = 10001; number <= 10000 + kMostRecords; ++number) {
        // Leaving out the leading 1 turns 10001 into 0001 and 11024 into 1024. Together with
        // 00-yard that makes 1025 folders, one more than the records allow. The new ones are
        // empty, so the limit has to be reported before a missing file in them is.
        fs::create_directories(
            m_dir.PathOf("locations/" + std::to_string(number).substr(1) + "-yard"));
    }
    ExpectFault("locations/1024-yard",
                "is past the 1024 locations of which the game keeps a record");

    Reset();
    // The only location now has number 01, which shows that the numbering must begin at 00.
    fs::rename(m_dir.PathOf("locations/00-yard"), m_dir.PathOf("locations/01-yard"));
    ExpectFault("locations/01-yard", "none is 00");

    Reset();
    // A location without a challenge is refused only when another follows it, so this second one
    // is needed for the fault to appear.
    AddLocation("01-car-park");
    m_dir.Write("locations/00-yard/location.xml", "<Location name='Yard'/>");
    ExpectFault(
        "locations/00-yard/location.xml",
        "line 1: <Location \"Yard\"> holds no <Challenge>, so the next location could never "
        "be unlocked");

    // The last location needs no challenge.
    Reset();
    AddLocation("01-car-park");
    AddLocation("02-pier");
    m_dir.Write("locations/02-pier/location.xml", "<Location name='Pier'/>");
    // Reading the catalogue is enough here, since the point is that all three locations are
    // accepted.
    EXPECT_EQ(ReadCatalogue(m_dir.Path()).locations.size(), 3u);

    Reset();
    AddLocation("01-car-park");
    // AddLocation named the first location after its folder, so this name is already taken. The
    // challenge is kept, so that the name is the only thing wrong.
    m_dir.Write("locations/01-car-park/location.xml",
                "<Location name='00-yard'><Challenge><Trick type='Trick_Grind'/></Challenge>"
                "</Location>");
    ExpectFault("locations/01-car-park/location.xml", "has the name \"00-yard\" of ");
}

TEST_F(SmallContent, TheRosterHasACrewForEachLocation) {
    // Puts the shipped heroes beside the small content, which has a single location. The roster
    // then has more crews than there are locations, provided that kStadiumLocation is above 0.
    fs::copy(HEROES_DIR, m_dir.PathOf("heroes"), fs::copy_options::recursive);
    // The shipped roster has a crew for each shipped location, the stadium's last.
    const int crews = kStadiumLocation + 1;
    ExpectFault("heroes/roster.xml", "has " + std::to_string(crews) + " crews for 1 locations");
}
