#pragma once

#include "framework/core/Array.h"

namespace QLX {

inline constexpr int kPackKeySize = 37;

/// The key of this build's resource pack. It is computed from the build setting
/// VERTIGAN_PACK_KEY_TABLE so that it does not stand in the program as it is.
Array<unsigned char> DerivePackKey();

}  // namespace QLX
