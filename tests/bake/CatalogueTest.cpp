#include <gtest/gtest.h>

#include <map>

#include "bake/Catalogue.h"
#include "bake/Plan.h"
#include "support/TempDir.h"

using namespace bake;

namespace {

constexpr std::string_view kBlank =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
constexpr std::string_view kIncluding =
    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' "
    "width='8' height='8'><xi:include href='props.svg'/></svg>";

/// The least content that bakes.
class SmallContent : public testing::Test {
protected:
    SmallContent() { Reset(); }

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
        m_dir.Write(path + "location.xml", "<Location name='Yard'/>");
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
            EXPECT_TRUE(message.starts_with(m_dir.PathOf(file))) << message;
            EXPECT_NE(message.find(said), std::string::npos) << message;
        }
    }

    std::map<std::string, size_t> Fingerprints() const {
        std::map<std::string, size_t> fingerprints;
        for (const Recipe& recipe : PlanPack(ReadCatalogue(m_dir.Path()))) {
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
        if (before[path] != fingerprint) changed.push_back(path);
    }
    EXPECT_EQ(changed, std::vector<std::string>{"game/skin0_backdrop.png"});
}

TEST_F(SmallContent, NamesTheFileAndLineOfASettingThatIsWrong) {
    const std::string location = "locations/00-yard/location.xml";
    const auto challenge = [](const std::string& inside) {
        return "<Location name='Yard'>\n  <Challenge>" + inside + "</Challenge>\n</Location>";
    };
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
        {"locations/00-yard/menu.svg", "<svg width='1024' height='640'/>", "reaches the banner"},
    };
    for (const auto& [file, text, said] : cases) {
        Reset();
        m_dir.Write(file, text);
        ExpectFault(file, said);
    }
}

TEST_F(SmallContent, NamesTheFolderThatBreaksTheNumbering) {
    const struct {
        std::vector<std::string> added;
        std::string blamed;
        std::string said;
    } cases[] = {
        {{"01-park", "03-night-stadium"}, "03-night-stadium", "none is 02"},
        {{"01-car-park", "01-night-stadium"}, "01-night-stadium", "has the number of "},
        {{"01-night-stadium", "02-car-park"}, "01-night-stadium", "02-car-park follows it"},
        {{"car-park"}, "car-park", "must start with its number"},
        {{"1park"}, "1park", "must start with its number"},
    };
    for (const auto& [added, blamed, said] : cases) {
        Reset();
        for (const std::string& folder : added) AddLocation(folder);
        ExpectFault("locations/" + blamed, said);
    }
    Reset();
    fs::rename(m_dir.PathOf("locations/00-yard"), m_dir.PathOf("locations/01-yard"));
    ExpectFault("locations/01-yard", "none is 00");

    Reset();
    AddLocation("01-car-park");
    AddLocation("02-night-stadium");
    EXPECT_EQ(ReadCatalogue(m_dir.Path()).locations.size(), 3u);
}

TEST_F(SmallContent, TheRosterHasACrewForEachLocation) {
    fs::copy(HEROES_DIR, m_dir.PathOf("heroes"), fs::copy_options::recursive);
    ExpectFault("heroes/roster.xml", "has 13 crews for 1 locations");
}
