/*
 * Fills the two kinds of stand with people and checks their rows and the order in which they are
 * drawn. Asking for more people than fit must fill the stand and then stop. The drawing test
 * relies on overlapping figures, so that a wrong order shows up as a hidden edge.
 */
#include "game/effects/Crowd.h"
#include "game/skater/VertData.h"
#include "support/Stage.h"

namespace {

class Crowds : public Stage {
protected:
    Crowds() { g_vg.Build(); }

    /// The number of people in each row, from the back.
    std::vector<int> Rows(float firstRowY, float rowHeight) const {
        std::vector<int> rows;
        for (int i = 0; i < m_crowd.GetCount(); ++i) {
            // Rows are found by height alone, rounded to the nearest row, so y must grow from the
            // back row to the front.
            const size_t row = std::lround((m_crowd.GetPos(i).y - firstRowY) / rowHeight);
            rows.resize(std::max(rows.size(), row + 1));
            ++rows[row];
        }
        return rows;
    }

    Crowd m_crowd;
};

TEST_F(Crowds, FillTheirStandsAndNoMore) {
    m_crowd.Initialize(Vertices(), true);
    m_crowd.AddPeople(3);
    EXPECT_EQ(m_crowd.GetCount(), 3);
    m_crowd.AddPeople(1000);
    // The three people already there count towards the 15 + 12 + 9 = 36 places.
    EXPECT_EQ(Rows(150 + 108, 16), (std::vector{15, 12, 9}));

    m_crowd.Initialize(Vertices(), false);
    EXPECT_EQ(m_crowd.GetCount(), 0);
    m_crowd.AddPeople(1000);
    EXPECT_EQ(Rows(150 + 224, 20), (std::vector{15, 16, 17, 18, 19}));
}

TEST_F(Crowds, AreDrawnFromTheBackRowToTheFront) {
    // Each figure is as wide as the stand, with a red top edge that a person behind would hide.
    constexpr uint32_t kRed = 0xFF0000;
    std::vector<uint32_t> column(200, 0xFFFFFFFF);
    std::fill_n(column.begin(), 8, 0xFF000000 | kRed);
    QLX::AnimationData figure = QLX::AnimationData::OfWhole(m_canvas.MakeTexture(1, 200, column));
    figure.width = 2000;
    AddPicture(L"people", figure);

    m_crowd.Initialize(Vertices(), false);
    m_crowd.AddPeople(1000);
    m_canvas.Draw(m_crowd);

    float front = 0;
    for (int i = 0; i < m_crowd.GetCount(); ++i) front = std::max(front, m_crowd.GetPos(i).y);
    // The row behind stands 20 higher, so its white body would cover this red edge if it were
    // drawn later. The second point lies in the front figure's own white body.
    EXPECT_EQ(ColorAt(0, front - 96), kRed);
    EXPECT_EQ(ColorAt(0, front - 20), 0xFFFFFFU);
}

}  // namespace
