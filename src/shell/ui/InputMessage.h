#pragma once

#include "framework/core/Vector.h"
#include "shell/scene/View.h"

enum InputMessageType : int {
    MSG_MOVE = 1,
    MSG_PRESS = 2,
    MSG_RELEASE = 3,
    MSG_KEYDOWN = 5,
    MSG_KEYUP = 6,
    MSG_CHAR = 7
};

struct InputMessage {
    InputMessageType type = MSG_MOVE;
    /// The key code or the character; 0 for the pointer.
    int index = 0;
    /// Where the first finger is or last was, in view pixels. Key messages carry it too.
    int x = 0;
    int y = 0;

    QLX::Vec3 GetWorldPos() const { return ScreenToWorld(x, y); }
};
