#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <optional>

#include "platform/audio/Bank.h"

namespace audio {

/// A sound that is ready to play: a decoded effect, or a tune with its stream open.
struct Clip {
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    /// Needs an open mixer. Nothing when the media is missing or cannot be decoded.
    static std::optional<Clip> Load(const BankSound& sound);

    SoundId id = 0;
    std::unique_ptr<Mix_Chunk, Free> effect;
    std::unique_ptr<Mix_Music, Free> tune;
};

}  // namespace audio
