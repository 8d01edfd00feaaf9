#pragma once

#include <memory>

#include "framework/core/CString.h"
#include "framework/graphics/Surface.h"
#include "services/share/GifWriter.h"

inline constexpr int kGifSide = 256;

/// The side in pixels of the square in the middle of the display that a GIF shows.
int GetGrabSide();
/// That square of the screen as it is drawn now, at the size of a GIF's frame.
QLX::Surface GrabGifFrame();

/// The GIF to be shared. Each frame is encoded as it comes, so that none has to be kept.
class ShareGif {
public:
    explicit ShareGif(int frameCount);

    void Add(const QLX::Surface& frame);
    /// Writes "share.gif" in the writable directory and returns its path: empty unless the file
    /// now holds the whole of this GIF.
    QLX::CString<char> Write();

private:
    int m_framesLeft;
    unsigned m_size;
    std::unique_ptr<unsigned char[]> m_buffer;  ///< Null when there was no memory for it.
    GifWriter m_writer;
};
