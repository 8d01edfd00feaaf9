/*
 * Draws the trick line and the challenge list on a test stage and reads single pixels back to see
 * which colour a link or a strike has. The fixture supplies fonts, pictures and two challenges; a
 * test then changes the state, steps the animation and probes a point. Step counts add up within a
 * test, so an extra probe with a nonzero count shifts every later expectation.
 */
#include "game/challenges/ChainMsg.h"
#include "game/challenges/ChallengeMenu.h"
#include "game/data/SaveFile.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

using namespace QLX;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0xFFF335;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kStrike = 0x0000FF;

class ChallengeDisplay : public Stage {
protected:
    ChallengeDisplay() {
        AddFont(L"white_text_38");
        AddFont(L"challenge_font");
        // The strike picture is blue, which none of the text colours is, so a struck pixel cannot
        // be taken for a letter.
        AddPicture(L"challenge_line", 24, 12, kOpaqueBlack | kStrike);
        AddPicture(L"challenge_bar", 64, 32, kOpaqueBlack);
        m_line.Initialize(Vertices());
        m_root.AddRenderBack(&m_line);
        m_list.Initialize(Vertices());
    }

    // With 0 steps the animation stays where it is, so several points can be probed at the same
    // moment.
    uint32_t LineColorAt(float x, int steps = 1) {
        Step(m_line, steps);
        Play(0);
        return ColorAt(x, 0);
    }

    // Declared before the line and the list, so the settings are loaded before those are
    // constructed. Only set 0 exists; the last test relies on set 1 being absent.
    FreshGameData m_fresh{
        LR"(
        <Strings>
          <String name="Trick_Grind">Grind</String>
          <String name="Trick_Fakie">A name of over twenty-six letters</String>
        </Strings>
        <Challenges><Set index="0">
          <Challenge><Trick type="Trick_Grind"/></Challenge>
          <Challenge><Trick type="Trick_Fakie"/></Challenge>
        </Set></Challenges>)"};
    ChainMsg m_line;
    ChallengeMenu m_list;
};

TEST_F(ChallengeDisplay, ABrokenChainTurnsRedWhereItWasNotLandedAndFadesAway) {
    m_line.AddLink(L"AAAA", 1);
    m_line.AddLink(L"BBBB", 1);
    m_line.Kill();
    m_line.Complete();
    // Kill and Complete came before any link was activated, and even 80 steps later nothing is
    // drawn.
    EXPECT_EQ(LineColorAt(-70, 80), 0U) << "not begun";

    m_line.ActivateLink(0, 1);
    EXPECT_EQ(LineColorAt(-70), kYellow);
    EXPECT_EQ(LineColorAt(70), kWhite);

    m_line.Kill();
    // No step is taken here: the colours must change in Kill itself. The landed link stays yellow
    // and only the other turns red.
    EXPECT_EQ(LineColorAt(-70, 0), kYellow);
    EXPECT_EQ(LineColorAt(70, 0), kRed);
    Step(m_line, 78);
    EXPECT_TRUE(m_line.IsActive());
    Step(m_line, 4);
    EXPECT_FALSE(m_line.IsActive());
}

TEST_F(ChallengeDisplay, ACountShowsItsProgressAndIsStruckThroughForTwoSeconds) {
    m_line.AddLink(L"Grind", 3);
    m_line.ActivateLink(0, 2);
    EXPECT_EQ(LineColorAt(0, 80), kYellow);
    EXPECT_EQ(m_line.GetLinks()[0].name.GetText(), L"Grind 2/3");

    m_line.Complete();
    EXPECT_EQ(LineColorAt(-60, 8), kStrike);
    // The strike grows from left to right: after 8 steps it has passed -60 but not 60, and 8 more
    // take it there.
    EXPECT_EQ(LineColorAt(60, 0), kYellow);
    EXPECT_EQ(LineColorAt(60, 8), kStrike);
    // With the 16 steps above, the line is still active at step 156 and gone by step 162.
    Step(m_line, 140);
    EXPECT_TRUE(m_line.IsActive());
    Step(m_line, 6);
    EXPECT_FALSE(m_line.IsActive());
}

TEST_F(ChallengeDisplay, ALongLineShrinksToFit) {
    m_line.AddLink(L"ThirtyLettersWouldBe600Wide...", 1);
    m_line.ActivateLink(0, 1);
    // Centred on 0, a 600 wide text would reach -300. Yellow at -230 and nothing at -250 put the
    // drawn width between 460 and 500.
    EXPECT_EQ(LineColorAt(-230, 80), kYellow);
    EXPECT_EQ(LineColorAt(-250, 0), 0U);
}

TEST_F(ChallengeDisplay, TheListStrikesANewlyCompletedChallengeOnceAndSavesThat) {
    SaveState& save = *SaveState::GetInstance();
    save.ChallengeComplete(0, 0);
    m_list.Open(&m_root, 0, false);
    Play(0);
    EXPECT_EQ(ColorAt(40, 16), kWhite);
    Play(80);
    EXPECT_EQ(ColorAt(40, 16), kStrike);
    EXPECT_EQ(ColorAt(-250, 54), kWhite) << "the long name, not struck";
    EXPECT_EQ(ColorAt(-270, 54), 0U);

    // Reloading from the file shows that the list itself saved the reward, as the test never calls
    // a save.
    LoadGameData();
    EXPECT_TRUE(save.IsChallengeRewarded(0, 0));
    EXPECT_FALSE(save.IsChallengeComplete(0, 1));
    m_list.Open(&m_root, 0, false);
    Play(0);
    // The second opening shows the strike at once, with no steps played, because the challenge is
    // already rewarded.
    EXPECT_EQ(ColorAt(40, 16), kStrike);
}

TEST_F(ChallengeDisplay, AListWithoutChallengesStaysDetached) {
    m_list.Open(&m_root, 1, false);
    EXPECT_EQ(m_root.GetChildCount(), 0);
}

}  // namespace
