#pragma once

#include "framework/graphics/Surface.h"

/// A placeholder portrait: a pastel gradient, chosen by `seed`.
QLX::Surface PaintAvatar(uint32_t seed, int width, int height);
