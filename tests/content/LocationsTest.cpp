/*
 * Checks that each location has its pictures and challenges, and that its drawn ramp agrees with
 * the one the rider collides with. The ramp test draws only the shape of the picture and probes it
 * on both sides of the collision edges. Scene coordinates start at the centre of the 768 x 1024
 * view and y grows downwards, so y = 512 is the bottom of the view.
 */
#include "content/BakedContent.h"
#include "framework/graphics/Sprite.h"
#include "game/data/GameData.h"
#include "game/scenery/Skins.h"
#include "game/scenery/StadiumLocation.h"
#include "game/skater/VertData.h"
#include "shell/scene/Drawables.h"

using namespace QLX;

namespace {

/// The stadium is the last location.
constexpr int kLocations = kStadiumLocation + 1;

class Locations : public BakedContent {
protected:
    /// Draws the picture's shape in white, standing on the bottom of the view.
    void DrawShape(const AnimationData& picture) {
        Sprite sprite;
        SetUpSprite(sprite, m_canvas.Vertices(), picture, kBottomCenter, SHADER_DIFFUSE_ALPHA);
        sprite.SetColor(0xFFFFFF);
        sprite.SetPos({0, 512, 0});
        m_canvas.Draw(sprite);
    }

    // Reads the canvas as last drawn, so DrawShape must come first. The point (0, 0) is pixel
    // (384, 512), and since the shape is white, its lowest colour byte alone tells whether the
    // pixel is more than half covered.
    bool IsCovered(const Vec3& point) {
        return (m_canvas.Pixel(point.x + 384, point.y + 512) & 0xFF) > 0x80;
    }
};

}  // namespace

TEST_F(Locations, EachHasItsPictures) {
    const GameData& data = *GameData::GetInstance();
    ASSERT_EQ(data.GetSkinCount(), kLocations) << "kStadiumLocation is not the last location";
    for (int i = 0; i < kLocations; ++i) {
        SCOPED_TRACE("location " + std::to_string(i));
        SelectLocation(i);
        const SkinPictures& skin = *GetSkin();
        const AnimationData strip = GetAnimResource(("locationselect" + std::to_string(i)).c_str());

        // Asserted rather than expected, because the height of a texture is read through its
        // pointer below.
        ASSERT_TRUE(skin.bg.texture && skin.vg.texture && skin.loc.texture && strip.texture);
        EXPECT_EQ(skin.bg.GetSize(), (Vec2{768, 1024}));
        EXPECT_EQ(skin.vg.width, 768);
        EXPECT_EQ(skin.loc.width, 1024);
        EXPECT_EQ(skin.loc.texture->GetHeight(), 1024) << "no room for the banner";
        EXPECT_EQ(strip.GetSize(), (Vec2{512, 94}));
    }
}

TEST_F(Locations, EveryRampIsDrawnWhereTheRiderCollides) {
    constexpr float kTolerance = 3;
    // The coping is a pipe that stands proud of the wall.
    constexpr float kCoping = 12;
    VertData ramp;
    // The same y at which DrawShape sets the bottom of the picture.
    ramp.Build(512);

    for (int i = 0; i < kLocations; ++i) {
        SelectLocation(i);
        DrawShape(GetSkin()->vg);
        for (const Edge2& edge : ramp.edges) {
            // Samples each edge every 4 units, so a gap in the drawing cannot hide between its
            // ends.
            for (float along = 0; along < edge.length; along += 4) {
                const Vec3 point = edge.start + edge.direction * along;
                // With the lip at y = -100, samples above y = -88 are left out.
                if (point.y < ramp.LipY() + kCoping) continue;
                // The normal points away from the solid ramp: 3 units behind the edge must be
                // drawn and 3 units in front must be empty, so the drawing may stray by less than
                // that either way.
                ASSERT_TRUE(IsCovered(point - edge.normal * kTolerance) &&
                            !IsCovered(point + edge.normal * kTolerance))
                    << "location " << i << " at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(Locations, EachHasThreeChallenges) {
    for (int i = 0; i < kLocations; ++i) {
        EXPECT_EQ(GameData::GetInstance()->GetChallengeCount(i), 3) << "location " << i;
    }
}
