/*
 * Turns a bank's sound into an SDL_mixer object: an effect is decoded from memory at once, a tune
 * is opened as a stream.
 */
#include "platform/audio/Clip.h"

#include "platform/audio/Media.h"
#include "platform/audio/StreamFile.h"

namespace audio {

std::optional<Clip> Clip::Load(const BankSound& sound) {
    // SDL_mixer takes over the source and closes it, even when loading fails, so nothing is closed
    // here.
    constexpr int kCloseSource = 1;

    Clip clip{.id = sound.id};
    if (sound.kind == SoundKind::Effect) {
        if (!IsPlausibleMedia(sound.data)) return std::nullopt;
        SDL_RWops* data =
            SDL_RWFromConstMem(sound.data.data(), static_cast<int>(sound.data.size()));
        clip.effect.reset(Mix_LoadWAV_RW(data, kCloseSource));
    } else if (SDL_RWops* file = StreamFile::HandToSdl(StreamFile::Open(sound.id, Codec::Vorbis))) {
        clip.tune.reset(Mix_LoadMUSType_RW(file, MUS_OGG, kCloseSource));
    }
    if (!clip.effect && !clip.tune) return std::nullopt;
    return clip;
}

}  // namespace audio
