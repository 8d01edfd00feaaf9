#include "framework/resources/ResourceLoader.h"
#include "game/effects/Burst.h"
#include "game/scenery/MenuBackground.h"
#include "game/scenery/Skins.h"
#include "game/scenery/StadiumLocation.h"
#include "shell/scene/Drawables.h"
#include "shell/scene/GameGlobals.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kNight = 0x000040;
constexpr uint32_t kSteel = 0x808080;
constexpr uint32_t kOrange = 0xFF8000;

class Scenery : public Stage {
protected:
    enum Location { kPier, kMissing, kStadium };

    Scenery() {
        AddPicture(L"stadium_bg", 768, 1024, kOpaque | kNight);
        AddPicture(L"stadium_vg", 768, 400, kOpaque | kSteel);
        AddPicture(L"stadium_skater", 100, 100, kOpaque | kSteel);

        QLX::Sprite paint;
        SetUpFlatSprite(paint, Vertices(), kOrange, {2000, 2000});
        m_canvas.Draw(paint);
        m_canvas.Save(m_fresh.folder.PathOf("orange.png"));
        engine::SetAssetsDirectory(m_fresh.folder.Path());
        QLX::g_resXml.Parse(
            LR"(<Resources>
            <Skins><pier>
                <Resource type="texture" name="pier" path="orange.png"/>
                <Resource type="animation" name="skin_bg" texture="pier" w="288" h="512"/>
            </pier></Skins>
            <Heroes><twin>
                <Resource type="texture" name="twin" path="orange.png"/>
                <Resource type="animation" name="skin_skater" texture="twin" w="50" h="50"/>
            </twin></Heroes>
        </Resources>)");
        VB::pMenuVB = Vertices();
    }
    ~Scenery() override {
        // The skins must not keep pictures of this canvas.
        QLX::Resources::GetInstance()->Purge();
        Select(kStadium, 0);
        VB::pMenuVB = nullptr;
        QLX::g_resXml = {};
        engine::SetAssetsDirectory("");
    }

    static void Select(int location, int hero) {
        SaveState::GetInstance()->SetUserData({.heroIndex = hero, .locationIndex = location});
        LoadSkin();
        LoadHero();
    }
    static bool IsLoaded(const wchar_t* name) { return QLX::Resources::GetInstance()->Get(name); }

    /// The settings know the stadium, the last location here, by the game's number for it.
    static std::wstring Settings() {
        std::wstring settings =
            LR"(
        <Skins><S res="pier"/><S res="missing"/><S res="skin#"/></Skins>
        <Heroes><H skin="#"/><H skin="#" alt="1" res="twin"/><H res="missing"/></Heroes>)";
        const std::wstring stadium = std::to_wstring(kStadiumLocation);
        for (size_t at; (at = settings.find(L'#')) != settings.npos;) {
            settings.replace(at, 1, stadium);
        }
        return settings;
    }

    FreshGameData m_fresh{Settings()};
};

TEST_F(Scenery, TheStadiumAndItsHeroLoadAndUnloadNothing) {
    Select(kPier, 1);
    EXPECT_EQ(GetSkin()->bg.width, 288);
    EXPECT_EQ(GetSkin()->skater.width, 50);

    Select(kStadium, 0);
    EXPECT_EQ(GetSkin()->bg.width, 768);
    EXPECT_EQ(GetSkin()->skater.texture, GetStadium()->skater.texture);
    EXPECT_TRUE(IsLoaded(L"pier") && IsLoaded(L"twin"));
}

TEST_F(Scenery, AnUnloadedPictureBecomesEmptyAndIsSaidUntilTheNextChoice) {
    Select(kPier, 1);
    Select(99, -1);
    EXPECT_NE(GetSkin()->bg.texture, nullptr);
    EXPECT_EQ(GetSkinFailure(), "");

    Select(kPier, 2);
    EXPECT_EQ(GetSkinFailure(),
              "cannot read xml_resources: xml_resources lacks Resources/Heroes/missing");
    Select(kMissing, 2);
    EXPECT_FALSE(IsLoaded(L"pier") || IsLoaded(L"twin"));
    EXPECT_EQ(GetSkin()->bg.texture, nullptr);
    EXPECT_EQ(GetSkin()->skater.texture, nullptr);
    EXPECT_EQ(GetSkinFailure(),
              "cannot read xml_resources: xml_resources lacks Resources/Skins/missing");

    Select(kPier, 1);
    EXPECT_EQ(GetSkinFailure(), "");
}

TEST_F(Scenery, OnlyTheLastLocationIsAlive) {
    AddPicture(L"star", 20, 20, 0xFFFFFFFF);
    MenuBackground background;
    background.Initialize();
    const auto litLights = [&] {
        m_canvas.Draw(*background.GetBack());
        int lit = 0;
        for (const float x : {-262, -186, -110, -34, 42, 118, 194, 270}) {
            lit += ColorAt(x, -372) != ColorAt(x, -450);
        }
        return lit;
    };

    Select(kStadium, 0);
    EXPECT_EQ(litLights(), 8);
    EXPECT_EQ(ColorAt(0, -450), kNight);
    EXPECT_EQ(ColorAt(0, 512 - 390), kSteel);

    Select(kPier, 0);
    EXPECT_EQ(litLights(), 0);
    EXPECT_EQ(ColorAt(0, 0), kOrange);
}

TEST_F(Scenery, ABurstCoversTheRiderInWhiteThenSwellsAndFades) {
    Select(kStadium, 0);
    QLX::Sprite rider;
    SetUpSprite(rider, Vertices(), GetSkin()->skater, kBottomCenter);
    Burst burst;
    burst.Start(rider, 0);

    m_canvas.Draw(burst);
    EXPECT_EQ(ColorAt(45, -5), 0xFFFFFFU);
    EXPECT_EQ(ColorAt(-45, -95), 0xFFFFFFU);
    EXPECT_EQ(ColorAt(0, 5), 0U);

    Step(burst, 8);
    m_canvas.Draw(burst);
    EXPECT_TRUE(ColorsMatch(ColorAt(90, 15), 0xBFBFBF));

    Step(burst, 9);
    EXPECT_FALSE(burst.IsActive());
}

}  // namespace
