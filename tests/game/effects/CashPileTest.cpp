/*
 * Drops piles of cash and checks both the picture and the round's cash. A pile waits for its
 * delay, falls to one of five slots and pays when a pickup sweeps past it. The pool behind the
 * piles is limited, so collected ones must become usable again.
 */
#include "game/effects/CashPile.h"
#include "support/FreshGameData.h"
#include "support/Stage.h"

namespace {

constexpr uint32_t kGreen = 0x00FF00;

class CashPiles : public Stage {
protected:
    CashPiles() {
        AddPicture(L"cash", 30, 30, 0xFF000000 | kGreen);
        m_cash.Initialize(Vertices(), {0, 300, 0});
    }

    static int Collected() { return SaveState::GetInstance()->GetRoundData()->cash; }

    /// How many of the five slots show a pile at that height.
    int PilesAt(float y) {
        m_canvas.Draw(m_cash);
        int count = 0;
        for (const float x : {-80, -40, 0, 40, 80}) count += ColorAt(x, y) == kGreen;
        return count;
    }

    FreshGameData m_fresh;
    CashPile m_cash;
};

TEST_F(CashPiles, FallAfterTheirDelayIntoSlotsOfTheirOwn) {
    for (int i = 0; i < 5; ++i) m_cash.AddValue(10, 0.1f);
    // The delay of 0.1 s is eight steps of 0.0125 s: nothing shows after seven, and all five are
    // falling after ten.
    Step(m_cash, 7);
    EXPECT_EQ(PilesAt(300 - 128), 0);
    Step(m_cash, 3);
    EXPECT_EQ(PilesAt(300 - 128), 5);
    Step(m_cash, 200);
    EXPECT_EQ(PilesAt(300), 5);

    m_cash.Pickup(1, 1);
    EXPECT_EQ(PilesAt(300), 2);
}

TEST_F(CashPiles, PayOnceWhenTheRiderHasPassedThem) {
    for (int i = 0; i < 5; ++i) m_cash.AddValue(10, 5);
    m_cash.Pickup(80, -1);
    EXPECT_EQ(Collected(), 0);
    // Moving left to 39 passes the piles at 80 and 40, which pay 10 each though their delay still
    // runs. The second call finds nothing left to pay.
    m_cash.Pickup(39, -1);
    m_cash.Pickup(39, -1);
    EXPECT_EQ(Collected(), 20);

    m_cash.Clear();
    m_cash.Pickup(-200, -1);
    EXPECT_EQ(Collected(), 20);
}

TEST_F(CashPiles, AreLimitedToThePoolAndReturnToIt) {
    // Of 70 piles only 64 fit. The second round reaches 128 only if the first 64 went back to the
    // pool.
    for (const int total : {64, 128}) {
        for (int i = 0; i < 70; ++i) m_cash.AddValue(1, 0);
        Step(m_cash, 100);
        m_cash.Pickup(200, 1);
        EXPECT_EQ(Collected(), total);
        Step(m_cash, 100);
    }
}

}  // namespace
