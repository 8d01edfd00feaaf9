#pragma once

#include "framework/core/Array.h"
#include "framework/core/Collision.h"
#include "framework/core/Vector.h"

/// The U-shaped ramp, in world units. Its size is fixed; the screen's lower edge sets its height.
struct VertData {
    /// Stands the ramp on the lower edge of what `g_viewT` shows.
    void Build();
    void Build(float screenBottom);

    /// What is above this line, at a smaller y, is in the air.
    float LipY() const { return leftLip.y; }
    float Depth() const { return bottomCenter.y - leftLip.y; }

    /// From the top of the right wall to the top of the left one. Both go on far above the lips.
    QLX::Array<QLX::Edge2> edges;
    QLX::Vec3 leftLip;
    QLX::Vec3 rightLip;
    QLX::Vec3 bottomCenter;
};

inline VertData g_vg;
