#pragma once

#include <memory>

#include "framework/core/Array.h"

namespace QLX {
class Surface;
}

struct GifFileType;

/// Encodes a GIF that loops for ever, in a fixed palette of 3-3-2 bits, a frame at a time. The
/// frames are of one size, and hold the bytes R, G, B of each pixel in that order. Delays are
/// seconds.
class GifWriter {
public:
    GifWriter(void* buffer, unsigned size);
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    void Add(const QLX::Surface& frame, float delay);
    /// Returns the number of bytes written: `size` when the buffer was too small and the GIF is cut
    /// short, 0 when there were no frames or they were not as described.
    int Finish();

private:
    struct Closer {
        /// Also writes the trailer.
        void operator()(GifFileType* gif) const;
    };

    static int WriteFunc(GifFileType* gif, const unsigned char* bytes, int length);
    bool Begin(const QLX::Surface& first);

    unsigned char* m_buffer;
    unsigned m_size;
    unsigned m_used = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_framesFit = true;
    bool m_whole = true;
    std::unique_ptr<GifFileType, Closer> m_gif;
};

/// All the frames at once, with the result of `GifWriter::Finish`.
int SaveGif(const QLX::Array<QLX::Surface>& frames, float frameDelay, float lastFrameDelay,
            void* buffer, unsigned size);
