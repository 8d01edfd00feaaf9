/*
 * Checks how settings XML becomes the skins, heroes and challenges that GameData hands out. Each
 * test loads a document of its own through FreshGameData and reads the result from the one
 * GameData instance. Entries are found by position, so the tests also pin down what an index
 * outside the list gives and which entries are dropped while reading.
 */
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "support/FreshGameData.h"

namespace {

GameData& Data() {
    return *GameData::GetInstance();
}

TEST(GameData, ReadsLocationsAndHeroes) {
    // The children of Skins are called A and B: the element name does not matter, only its place
    // and attributes.
    const FreshGameData fresh(
        LR"(
        <Skins><A name="Pier" res="skin1" skater="3"/><B/></Skins>
        <Heroes>
            <Hero name="Jo" res="jo" skin="1" alt="2" cash="500" sex="male"/>
            <Hero sex="FEMALE"/>
            <Hero/>
        </Heroes>)");

    ASSERT_EQ(Data().GetSkinCount(), 2);
    EXPECT_EQ(Data().GetSkin(0)->name, L"Pier");
    EXPECT_EQ(Data().GetSkin(0)->res, L"skin1");
    EXPECT_EQ(Data().GetSkin(0)->skater, 3);
    EXPECT_TRUE(Data().GetSkin(1)->res.IsEmpty());
    EXPECT_EQ(Data().GetSkin(2), nullptr);

    ASSERT_EQ(Data().GetHeroCount(), 3);
    // Nothing has chosen a hero yet, so the selected one is the first.
    const HeroData& jo = *Data().GetSelectedHero();
    EXPECT_EQ(std::tuple(jo.skin, jo.alt, jo.cash, jo.male), std::tuple(1, 2, 500, true));
    // Only the value male sets the flag here; another value and a missing attribute both leave it
    // false.
    EXPECT_FALSE(Data().GetHero(1)->male);
    EXPECT_FALSE(Data().GetHero(2)->male);

    // An empty document leaves the earlier data alone, while a document with any settings replaces
    // all of it: the skins go although the new one does not mention them.
    Data().InitSettings(QLX::XMLParser());
    EXPECT_EQ(Data().GetHeroCount(), 3);
    FreshGameData::ReadSettings(L"<Heroes><Hero/></Heroes>");
    EXPECT_EQ(Data().GetHeroCount(), 1);
    EXPECT_EQ(Data().GetSkinCount(), 0);
}

TEST(GameData, DescribesAChallengeByItsTricks) {
    const FreshGameData fresh(
        LR"(
        <Strings>
            <String name="Trick_FrontSpin">Front&#13;&#10;&#9;#SpinCount</String>
            <String name="Trick_Grind">Grind</String>
        </Strings>
        <Challenges><Set index="1"><Challenge>
            <Trick type="Trick_FrontSpin" spin="720" count="2" perfect="true"/>
            <Trick type="Trick_Grind" count="1" perfect="yes"/>
        </Challenge></Set></Challenges>)");

    EXPECT_EQ(Data().GetChallengeCount(0), 0);
    const ChallengeData& challenge = *Data().GetChallenge(1, 0);
    // The line break and tab before #SpinCount shrink to one space. A count of 1 is not written
    // out, and perfect="yes" does not count as true, so the second trick is plain Grind.
    EXPECT_STREQ(challenge.description.GetString(), L"Perfect Front 720 x2 + Grind");

    QLX::CString<wchar_t> text;
    // Passing false leaves out the count, so the x2 is gone.
    FormatTrickDesc(challenge.tricks[0], false, text);
    EXPECT_STREQ(text.GetString(), L"Perfect Front 720");
}

TEST(GameData, ReadsEveryTrickType) {
    // BackFlip stands for an unknown name: it becomes a front spin, and its Back prefix has no
    // effect.
    const std::tuple<std::wstring, TrickKind, bool> cases[] = {
        {L"FrontSpin", TrickKind::Spin, false},   {L"BackSpin", TrickKind::Spin, true},
        {L"FrontQuick", TrickKind::Quick, false}, {L"BackQuick", TrickKind::Quick, true},
        {L"FrontPlant", TrickKind::Plant, false}, {L"BackPlant", TrickKind::Plant, true},
        {L"Fakie", TrickKind::Fakie, true},       {L"Grind", TrickKind::Grind, false},
        {L"BackFlip", TrickKind::Spin, false},
    };
    for (const auto& [name, kind, back] : cases) {
        const FreshGameData fresh(L"<Challenges><S><C><T type='Trick_" + name +
                                  L"'/></C></S></Challenges>");
        const TrickData& trick = Data().GetChallenge(0, 0)->tricks[0];
        EXPECT_EQ(std::pair(trick.type, trick.back), std::pair(kind, back)) << name;
    }
}

TEST(GameData, KeepsOnlyTheChallengesThatTheRecordCanMark) {
    // Two sets with the same index are joined, which makes 10 challenges here, and those past the
    // eighth are dropped. Sets with a negative or huge index are ignored rather than making the
    // list grow to fit.
    const FreshGameData fresh(
        LR"(
        <Challenges>
            <Set index="-1"><C/></Set>
            <Set index="2000000000"><C/></Set>
            <Set index="2"><C/><C/><C/><C/><C/></Set>
            <Set index="2"><C/><C/><C/><C/><C/></Set>
        </Challenges>)");

    EXPECT_EQ(Data().GetChallengeCount(-1), 0);
    EXPECT_EQ(Data().GetChallengeCount(2000000000), 0);
    EXPECT_EQ(Data().GetChallengeCount(2), 8);
    // The valid positions are 0 to 7, so 8 is the first that gives null.
    EXPECT_EQ(Data().GetChallenge(2, 8), nullptr);
}

TEST(GameData, DoesNotCountTheFreeLastLocationAsProgress) {
    // With four skins the free one is number 3. It must not count, so the highest starts at 0 and
    // becomes 2 only when that location is unlocked.
    const FreshGameData fresh(L"<Skins><S/><S/><S/><S/></Skins>");
    EXPECT_EQ(Data().GetMaxSkinUnlocked(), 0);
    SaveState::GetInstance()->UnlockLocation(2);
    EXPECT_EQ(Data().GetMaxSkinUnlocked(), 2);
}

}  // namespace
