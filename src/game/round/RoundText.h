#pragma once

#include "framework/text/TextBox.h"
#include "shell/effects/Motion.h"
#include "shell/scene/Drawables.h"

// What the texts of a round have in common.

/// No text that changes during play is longer, so that none of them has to grow.
inline constexpr int kLongestRoundText = 48;

/// One line, centred on the box's position unless `bounds` say otherwise.
inline void SetUpRoundText(QLX::TextBox& box, QLX::VertexBuffer* vb, const char* font,
                           const QLX::TRect<int>& bounds = {-128, -32, 256, 64},
                           unsigned format = QLX::TEXT_HCENTER | QLX::TEXT_VCENTER) {
    SetUpText(box, vb, font, format, bounds);
    box.Reserve(kLongestRoundText);
}

/// Makes a text start a little too large and spring back.
inline void SetTextPop(Motion& motion) {
    constexpr float kScale = 1.15f;
    constexpr float kSeconds = 0.75f;
    motion.SetScale({kScale, kScale, 1}, {1, 1, 1}, Parametric::Spring(32, 0, 3), kSeconds, 0);
}

/// Places the box at its own position, turned and scaled by `motion` and scaled again by `scale`.
inline void PoseText(QLX::TextBox& box, const Motion& motion, float scale) {
    QLX::Transform pose = motion.Interpolate();
    pose.Scale({scale, scale, 1});
    pose.SetTranslation(box.GetPos());
    box.SetTransform(pose);
}
