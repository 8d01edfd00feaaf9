#pragma once

#include "framework/core/Vector.h"
#include "shell/scene/View.h"

enum class InputMessageType { Move = 1, Press = 2, Release = 3, KeyDown = 5, KeyUp = 6, Char = 7 };

struct InputMessage {
    InputMessageType type = InputMessageType::Move;
    /// The key code or the character; 0 for the pointer.
    int index = 0;
    /// Where the first finger is or last was, in view pixels. Key messages carry it too.
    int x = 0;
    int y = 0;

    QLX::Vec3 GetWorldPos() const { return ScreenToWorld(x, y); }
};
