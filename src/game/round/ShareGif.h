#pragma once

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/graphics/Surface.h"

inline constexpr int kGifSide = 256;

/// The side in pixels of the square in the middle of the display that a GIF shows.
int GetGrabSide();
/// That square of the screen as it is drawn now, at the size of a GIF's frame.
QLX::Surface GrabGifFrame();

/// Writes the frames to "share.gif" in the writable directory and returns its path: empty unless
/// the file now holds the whole of this GIF.
QLX::CString<char> WriteShareGif(const QLX::Array<QLX::Surface>& frames);
