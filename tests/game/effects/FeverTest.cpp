/*
 * Runs the two fever effects, the spelled-out word and the wall of lights, step by step and checks
 * what they draw. The word is judged by its quads and by sampled colours, the wall mostly by its
 * cells' brightness and colour. Both draw from the fixture's vertex buffer and must not allocate
 * while they run.
 */
#include <algorithm>

#include "framework/core/Random.h"
#include "game/data/GameStrings.h"
#include "game/effects/Fever.h"
#include "game/effects/Overlay.h"
#include "support/AllocationCounter.h"
#include "support/Stage.h"

using namespace QLX;

namespace {

class FeverEffects : public Stage {
protected:
    FeverEffects() {
        // A fixed key makes the random lights the same in each run, which the exact reaches below
        // depend on.
        g_rngFast.SetKey(1);
        AddFont(L"white_text_74");
        AddPicture(L"fever_light", 8, 8, 0xFFFFFFFF);
        GameStrings::GetInstance()->Set(L"Fever", L"FEVER");
        m_word.Initialize(Vertices());
        m_wall.Initialize(Vertices());
    }
    ~FeverEffects() override { GameStrings::Destroy(); }

    int CountQuads(Effect& effect) {
        int triangles = 0;
        m_canvas.Draw([&](Renderer& renderer) {
            effect.Render(renderer);
            triangles = renderer.GetPrimitiveCount();
        });
        return triangles / 2;
    }

    /// How many rows from the middle the lights have reached after that many steps.
    int FindReach(int steps) {
        constexpr int kMiddle = Overlay::kRows / 2;
        // Kept over all steps, so a light that has gone out again by the last step still counts.
        int reach = 0;
        for (int step = 0; step < steps; ++step) {
            Step(m_wall, 1);
            for (int cell = 0; cell < Overlay::kRows * Overlay::kColumns; ++cell) {
                const int row = cell / Overlay::kColumns;
                if (m_wall.GetCell(row, cell % Overlay::kColumns).brightness == 0) continue;
                // The middle lies between two rows, and both count as 1: the row above gives
                // kMiddle - (kMiddle - 1), the row below 0 + 1.
                reach = std::max(reach, row < kMiddle ? kMiddle - row : row - kMiddle + 1);
            }
        }
        return reach;
    }

    Fever m_word;
    Overlay m_wall;
};

TEST_F(FeverEffects, WordSpellsItselfOutAroundItsPosition) {
    m_word.Start({0, -200, 0}, 0.1f);
    EXPECT_EQ(CountQuads(m_word), 0);
    // Eight steps use up the delay of 0.1 s, and six more bring out two of the five letters.
    Step(m_word, 8 + 6);
    EXPECT_EQ(CountQuads(m_word), 2);
    Step(m_word, 20);
    EXPECT_EQ(CountQuads(m_word), 5);
    for (const float x : {-50, 0, 46}) EXPECT_EQ(ColorAt(x, -200), 0xFFFFFFu) << x;
    EXPECT_EQ(ColorAt(80, -200), 0u);

    m_word.Stop();
    EXPECT_EQ(CountQuads(m_word), 0);
}

TEST_F(FeverEffects, WallStaysDarkUntilItsFirstBeatAndReachesFurtherWhenLouder) {
    m_wall.StartFever({}, 0);
    EXPECT_EQ(FindReach(19), 0);
    // 4000 steps are 50 s, which gives the random beats time to show their furthest reach.
    EXPECT_EQ(FindReach(4000), 4);
    m_wall.SetAmpParam(1);
    EXPECT_EQ(FindReach(4000), 6);
}

TEST_F(FeverEffects, WallGivesCellsPastTheLastColourThatColour) {
    m_wall.StartFever({}, 0);
    // Far louder than the wall is high, so the lights reach its edge and the outermost rows need a
    // colour beyond the last one.
    m_wall.SetAmpParam(9);
    EXPECT_EQ(FindReach(400), Overlay::kRows / 2);
    const uint32_t outermost = m_wall.GetCell(0, 0).color;
    EXPECT_EQ(outermost, 0xFF17F1FF);
    EXPECT_EQ(m_wall.GetCell(Overlay::kRows / 2, 0).color, 0xFFFF2761);
}

TEST_F(FeverEffects, WallDrawsEveryCellTwiceOrNotAtAll) {
    m_wall.StartFever({}, 0);
    EXPECT_EQ(CountQuads(m_wall), 2 * Overlay::kRows * Overlay::kColumns);
    // Leaves too little room in the buffer for the wall, which must then draw nothing instead of a
    // part of its cells.
    Vertices()->CreateMap(Vertices()->GetCount() - 1);
    EXPECT_EQ(CountQuads(m_wall), 0);
}

TEST_F(FeverEffects, AllocateNothingFromStartToStop) {
    // Counting begins after the fixture has initialized both effects, so what they allocate for
    // set-up is allowed.
    const AllocationCounter allocations;
    m_word.Start({}, 0);
    m_wall.StartFever({}, 0);
    Step(m_word, 200);
    Step(m_wall, 200);
    m_word.Stop();
    m_wall.Stop();
    EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
