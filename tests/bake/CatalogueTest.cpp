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
        m_dir.Write("locations/00-yard/location.xml", "<Location name='Yard'/>");
        m_dir.Write("locations/00-yard/backdrop.svg", kIncluding);
        for (const std::string name : {"props", "ramp", "menu", "banner", "strip"}) {
            m_dir.Write("locations/00-yard/" + name + ".svg", kBlank);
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

TEST_F(SmallContent, NamesTheFileOfASettingThatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"settings/b.xml", "<Strings><String name='Hello'>Again</String></Strings>"},
        {"settings/b.xml", "<Strings><String>No id</String></Strings>"},
        {"settings/b.xml", "<Texts/>"},
        {"fonts.xml",
         "<Fonts><Font name='a' typeface='Nowhere' size='9' lineSpacing='9'/></Fonts>"},
        {"locations/00-yard/location.xml", "<Location/>"},
        {"locations/00-yard/location.xml",
         "<Location name='Yard'><Challenge><Trick type='Trick_Flip'/></Challenge></Location>"},
        {"locations/00-yard/menu.svg", "<svg width='1024' height='640'/>"},
    };
    for (const auto& [file, text] : cases) {
        Reset();
        m_dir.Write(file, text);
        try {
            Fingerprints();
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Error& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(m_dir.PathOf(file))) << error.what();
        }
    }
}
