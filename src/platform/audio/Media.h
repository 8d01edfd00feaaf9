#pragma once

#include <cstdint>
#include <span>

namespace audio {

/// Whether the file begins as PCM WAV or Ogg Vorbis does, in mono or stereo at a usual rate, and
/// claims no more data than it has. SDL_mixer would allocate whatever a header asks for, and try
/// every other decoder that it has.
bool IsPlausibleMedia(std::span<const uint8_t> file);

}  // namespace audio
