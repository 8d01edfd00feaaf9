#include "game/skater/VertData.h"

#include "framework/core/Path.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr float kHalfWidth = 250;
/// Where the ramp's picture has its deck and its floor, and how far below them the wheels run.
constexpr float kDeckHeight = 370;
constexpr float kLipInset = 8;
constexpr float kFloorHeight = 224;
constexpr float kFloorInset = 48;
/// The walls are upright from this far below the lips to this far above them.
constexpr float kWallBelowLip = 28;
constexpr Vec3 kWallAboveLip{0, -1024, 0};
constexpr int kArcNodes = 32;

void AddQuarterCircle(Path& path, const Vec3& center, const Vec3& firstRadius) {
    for (int i = 0; i < kArcNodes; ++i) {
        Vec3 radius = firstRadius;
        RotateVec3(static_cast<float>(i) * kHalfPi / (kArcNodes - 1), kAxisZ, radius);
        path.AddNode(center + radius);
    }
}

}  // namespace

void VertData::Build() {
    Build(GetScreenBounds().max.y);
}

void VertData::Build(float screenBottom) {
    const float lipY = screenBottom - kDeckHeight + kLipInset;
    leftLip = {-kHalfWidth, lipY, 0};
    rightLip = {kHalfWidth, lipY, 0};
    bottomCenter = {0, screenBottom - kFloorHeight + kFloorInset, 0};

    const float arcY = lipY + kWallBelowLip;
    const float radius = bottomCenter.y - arcY;
    Path outline;
    outline.AddNode(leftLip + kWallAboveLip);
    outline.AddNode(leftLip);
    AddQuarterCircle(outline, {radius - kHalfWidth, arcY, 0}, {-radius, 0, 0});
    outline.AddNode(bottomCenter);
    AddQuarterCircle(outline, {kHalfWidth - radius, arcY, 0}, {0, radius, 0});
    outline.AddNode(rightLip);
    outline.AddNode(rightLip + kWallAboveLip);

    // Taken backwards, the edges face the rider.
    edges.RemoveAll();
    for (int i = outline.GetNodeCount() - 1; i > 0; --i) {
        edges.Push({outline.GetNodePos(i), outline.GetNodePos(i - 1)});
    }
}
