/*
 * Draws the shell's effects onto a test canvas and checks single pixels, along with sizes, opacity
 * and timing. Positions are measured from the middle of the canvas, and each probe point sits just
 * inside or outside an edge, so that a small shift in the geometry changes the colour read. Two
 * tests also check limits on resources: no allocation once set up, and no drawing without room for
 * vertices.
 */
#include <vector>

#include "shell/effects/Box9.h"
#include "shell/effects/CoinMesh.h"
#include "shell/effects/LoadingIcon.h"
#include "shell/effects/RingView.h"
#include "shell/effects/Speech.h"
#include "shell/effects/SpritePulse.h"
#include "support/AllocationCounter.h"
#include "support/Stage.h"

using namespace QLX;

namespace {

class Drawables : public Stage {
protected:
    /// A square of 64 whose left quarter is red, and the rest blue.
    AnimationData MakeStripedPicture() {
        std::vector<uint32_t> pixels(64 * 64);
        for (size_t i = 0; i < pixels.size(); ++i) {
            // Pixels carry alpha in the top byte, whereas the colours read back from the canvas
            // have none.
            pixels[i] = i % 64 < 16 ? 0xFFFF0000 : 0xFF0000FF;
        }
        return AnimationData::OfWhole(m_canvas.MakeTexture(64, 64, pixels));
    }

    RingView MakeRing() {
        RingView ring;
        ring.SetVertexBuffer(Vertices());
        ring.SetSegments(32, 4);
        ring.SetRadii(100, 200);
        ring.SetAngle(0, kTwoPi);
        return ring;
    }
};

TEST_F(Drawables, BoxStretchesItsMiddleButNotItsBorders) {
    Box9 box;
    box.Initialize(Vertices(), MakeStripedPicture(), 24, 24, 10);
    box.SetSize({400, 200});
    box.SetPos({-200, -100, 0});
    m_canvas.Draw(box);
    // The box spans -200 to 200, but its border reaches a little beyond: -208 is painted and -214
    // is not. The red stripe keeps its width of 16 and so ends before -190; stretched with the box
    // it would be 100 wide.
    EXPECT_EQ(ColorAt(-214, 0), 0u);
    EXPECT_EQ(ColorAt(-208, -108), 0xFF0000u);
    EXPECT_EQ(ColorAt(-190, 0), 0x0000FFu);
    EXPECT_EQ(ColorAt(206, 106), 0x0000FFu);

    box.SetFlipX(true);
    // The second call must change nothing, since the flip is set and not toggled.
    box.SetFlipX(true);
    m_canvas.Draw(box);
    EXPECT_EQ(ColorAt(-208, 0), 0x0000FFu);
    EXPECT_EQ(ColorAt(206, 0), 0xFF0000u);
}

TEST_F(Drawables, SpeechFadesInHoldsAndFadesOut) {
    Speech speech;
    speech.Initialize(Vertices());
    speech.Start(L"", {}, false, false, 1, 0.5f);
    // Pairs of time step and expected opacity. After the delay of 0.5, each fade takes 0.1
    // seconds, so 0.05 gives one half. The surplus 0.01 of a step is not carried into the next
    // stage, or the hold would end at 0.9 and not 1.
    const std::pair<float, float> timeline[] = {{0.5f, 0}, {0.05f, 0.5f}, {0.06f, 1},
                                                {1, 1},    {0.05f, 0.5f}, {0.06f, 0}};
    for (const auto& [dt, opacity] : timeline) {
        EXPECT_TRUE(speech.IsActive());
        speech.Simulate(dt);
        EXPECT_NEAR(speech.GetOpacity(), opacity, 1e-4);
    }
    EXPECT_FALSE(speech.IsActive());
}

TEST_F(Drawables, SpeechFitsItsBubbleAroundTheTextOnEitherSide) {
    AddPicture(L"speech_bubble", 48, 48, 0xFF0000FF);
    AddFont(L"bubble_text_21");
    Speech speech;
    speech.Initialize(Vertices());
    for (const bool toTheLeft : {false, true}) {
        speech.Start(L"Wow", {}, toTheLeft, false, 1, 0);
        Step(speech, 10);
        m_canvas.Draw(speech);
        // The bubble is 12 wider than its three glyphs, so 2 from this edge lies in the blue
        // margin and 8 lies on the first white glyph.
        const float left = toTheLeft ? -3 * kGlyphSize : 0;
        EXPECT_EQ(speech.GetBubble().GetSize(), (Vec2{3 * kGlyphSize + 12, 36}));
        EXPECT_EQ(ColorAt(left + 2, 16), 0x0000FFu);
        EXPECT_EQ(ColorAt(left + 8, 16), 0xFFFFFFu);
    }

    const AllocationCounter allocations;
    // A longer text than before must fit in the space set aside earlier, both on starting and on
    // rendering.
    speech.Start(L"A far longer phrase than any before it", {}, false, false, 1, 0);
    speech.Render(m_canvas.GetRenderer());
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(Drawables, LoadingIconRingsItsCentreWithPips) {
    LoadingIcon icon;
    icon.Initialize(Vertices());
    icon.SetPos({100, 50, 0});
    icon.StartGameCenter(10);
    EXPECT_EQ(icon.GetPips().GetCount(), 4);

    // Starting again replaces the four pips with nine, and they circle the icon's position, not
    // the origin.
    icon.Start(40);
    icon.Simulate(2);
    icon.Frame();
    ASSERT_EQ(icon.GetPips().GetCount(), 9);
    EXPECT_NEAR(icon.GetPips()[0].GetScale().x, 0.5f, 1e-4);
    for (const Sprite& pip : icon.GetPips()) {
        EXPECT_NEAR(pip.GetSize().x, 17.6f, 1e-4);
        EXPECT_NEAR(VecLength(pip.GetPos() - Vec3{100, 50, 0}), 40, 1e-3);
    }
}

TEST_F(Drawables, PulseDoublesInSizeAsItFadesAway) {
    Sprite sprite;
    sprite.SetScale({2, 3});
    SpritePulse pulse;
    pulse.Initialize(sprite, SHADER_TEXTURE_ADDITIVE);
    pulse.Start(10, 0.1f);
    Step(pulse, 8 + 20);
    EXPECT_TRUE(pulse.IsActive());
    Step(pulse, 4);
    pulse.Frame();
    EXPECT_FALSE(pulse.IsActive());
    // The sprite's own scale of {2, 3} is what gets doubled, so a sprite that is already scaled
    // keeps its proportions.
    EXPECT_EQ(pulse.GetSprite().GetScale(), (Vec2{4, 6}));
    EXPECT_EQ(pulse.GetSprite().GetOpacity(), 0);
}

TEST_F(Drawables, RingBlendsFromItsSecondRadiusToItsFirst) {
    RingView ring = MakeRing();
    ring.SetColor(0xFFFF0000, 0xFF0000FF, 1);
    m_canvas.Draw(ring);
    // 124 lies about a quarter of the way from radius 100 to 200, so the colour is three quarters
    // of the first, 0xBF red, and one quarter of the second, 0x40 blue. 174 is the reverse, and 90
    // is in the hole.
    EXPECT_TRUE(ColorsMatch(ColorAt(0, 124), 0xBF0040, 6));
    EXPECT_TRUE(ColorsMatch(ColorAt(174, 0), 0x4000BF, 6));
    EXPECT_EQ(ColorAt(0, 90), 0u);
}

TEST_F(Drawables, ArcEndsInsideASegment) {
    RingView ring = MakeRing();
    // Five segments to a full turn cover 72 degrees each, so an arc of 90 has to cut the second
    // one short. The points at 4 and -4 lie on either side of that cut.
    ring.SetSegments(5, 1);
    ring.SetAngle(0, kHalfPi);
    m_canvas.Draw(ring);
    EXPECT_EQ(ColorAt(4, -130), 0xFFFFFFu);
    EXPECT_EQ(ColorAt(-4, -130), 0u);
    EXPECT_EQ(ColorAt(130, 8), 0u);
}

TEST_F(Drawables, CoinShowsItsFaceUnderAReflection) {
    std::vector<uint32_t> pixels(16 * 8);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 16 < 8 ? 0xFFFF0000 : 0xFF0000FF;
    AnimationData picture = AnimationData::OfWhole(m_canvas.MakeTexture(16, 8, pixels));
    // The picture splits into a red frame and a blue one. The expected colour is the full red face
    // with about 0.31 of the blue, 0x50 of 0xFF, added on top, and it must look the same from
    // behind.
    picture.InitFrames(2, 2, 1);
    AddPicture(L"coin_anim", picture);
    CoinMesh coin;
    coin.Initialize(Vertices(), 100);
    for (const float turn : {0.0f, kPi}) {
        Transform transform;
        transform.RotateY(turn);
        coin.SetTransform(transform);
        m_canvas.Draw(coin);
        EXPECT_TRUE(ColorsMatch(ColorAt(20, 40), 0xFF0050)) << turn;
        EXPECT_EQ(ColorAt(0, 120), 0u);
    }
}

TEST_F(Drawables, DrawNothingWhenTheBufferIsFull) {
    RingView ring = MakeRing();
    CoinMesh coin;
    coin.Initialize(Vertices(), 100);
    m_canvas.Draw([&](Renderer& renderer) {
        // Leaves room for a single vertex, too little for either shape. Both must then skip
        // drawing and not write past the end of the buffer.
        Vertices()->CreateMap(Vertices()->GetCount() - 1);
        ring.Render(renderer);
        coin.Render(renderer);
        EXPECT_EQ(renderer.GetPrimitiveCount(), 0);
    });
}

}  // namespace
