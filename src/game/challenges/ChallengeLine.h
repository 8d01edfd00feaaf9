#pragma once

#include "shell/effects/Box9.h"

/// Makes `line` the stroke that crosses out a completed challenge.
inline void SetUpChallengeLine(Box9& line, QLX::VertexBuffer* vb) {
    constexpr QLX::Vec2 kBorder{8, 6};
    line.Initialize(vb, QLX::GetAnimResource("challenge_line"), kBorder.x, kBorder.y, 0);
}
