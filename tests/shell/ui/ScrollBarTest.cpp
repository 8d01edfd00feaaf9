/*
 * Checks the scroll bar's thumb, its sign of movement and its drawing. The range spans the
 * content, the height of the bounds is also the part in view, and the position may run past either
 * end.
 */
#include "shell/ui/ScrollBar.h"
#include "support/Stage.h"

namespace {

using ScrollBars = Stage;

TEST_F(ScrollBars, SizeAndPlaceTheThumbByWhatIsInView) {
    // The length is view * view / content: 1000 * 1000 / 2000 = 500, while 500 * 500 / 2000 = 125
    // is raised to the least length of 128. Running 200 past an end adds to the content: 1000 *
    // 1000 / 2200 = 454.545.
    const struct {
        float height, position, top, length;
    } cases[] = {{500, 0, 0, 128},
                 {500, 1500, 372, 128},
                 {1000, 500, 250, 500},
                 {1000, -200, 0, 454.545f},
                 {1000, 1200, 545.455f, 454.545f}};
    ScrollBar bar;
    bar.SetRange(0, 2000);
    for (const auto& [height, position, top, length] : cases) {
        bar.SetBounds(0, 0, 12, height);
        bar.SetScrollPos(position);
        ASSERT_TRUE(bar.GetThumb());
        EXPECT_NEAR(bar.GetThumb()->y, top, 0.01) << position;
        EXPECT_NEAR(bar.GetThumb()->height, length, 0.01) << position;
    }
}

TEST_F(ScrollBars, TellForASecondThatTheyMovedByAWholeUnit) {
    ScrollBar bar;
    bar.SetScrollPos(0.9f);
    EXPECT_FALSE(bar.HasMoved());
    bar.SetScrollPos(1);
    Step(bar, 60);
    bar.SetScrollPos(1.9f);
    Step(bar, 22);
    EXPECT_FALSE(bar.HasMoved()) << "a fraction of a unit restarts nothing";

    // More than a whole unit away, this starts the second anew, which ends between 78 and 82 steps
    // later.
    bar.SetScrollPos(-1);
    Step(bar, 78);
    EXPECT_TRUE(bar.HasMoved());
    Step(bar, 4);
    EXPECT_FALSE(bar.HasMoved());
}

TEST_F(ScrollBars, DrawOnlyWhenTheContentOverflows) {
    // A red track beside a green thumb.
    std::vector<uint32_t> pixels(16 * 24);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 16 < 8 ? 0xFFFF0000 : 0xFF00FF00;
    AddPicture(L"scroll_bar", QLX::AnimationData::OfWhole(m_canvas.MakeTexture(16, 24, pixels)));
    ScrollBar bar;
    bar.Initialize(Vertices());
    bar.SetBounds(0, -200, 40, 400);
    Step(bar, 200);

    bar.SetRange(0, 400);
    m_canvas.Draw(bar);
    EXPECT_EQ(m_canvas.Draws(), 0);

    bar.SetRange(0, 800);
    m_canvas.Draw(bar);
    // With 400 of 800 in view the thumb is 200 long and reaches from -200 to 0.
    for (const float y : {-198, -100, -4}) EXPECT_TRUE(ColorsMatch(ColorAt(20, y), 0x00FF00)) << y;
    for (const float y : {4, 196}) EXPECT_EQ(ColorAt(20, y), 0xFF0000u) << y;
}

}  // namespace
