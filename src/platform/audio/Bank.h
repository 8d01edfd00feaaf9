#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/audio/Types.h"

/// A bank says what events do. Its file, "<bank id>.bnk", is little-endian and holds, with nothing
/// between or after them:
///
///     BankHeader
///     SoundRecord  x soundCount
///     Action       x actionCount
///     the data of each effect, in the order of the records: a whole PCM WAV or Ogg Vorbis file
///
/// A tune has no data here. It is streamed from the Ogg Vorbis file "<sound id>.wem" beside the
/// bank. The mixer runs at 44,100 Hz; media at that rate is played, and looped, sample for sample.
///
/// An event runs every action that names it, in the order of the file and then of loading. Sound
/// ids are shared by all loaded banks, so an action may name a sound of another bank.
namespace audio {

struct BankHeader {
    static constexpr std::array<char, 4> kMagic = {'V', 'B', 'N', 'K'};
    static constexpr uint32_t kVersion = 1;

    std::array<char, 4> magic = kMagic;
    uint32_t version = kVersion;
    uint32_t soundCount = 0;
    uint32_t actionCount = 0;
};
static_assert(sizeof(BankHeader) == 16);

/// Up to 32 effects sound at once, the oldest giving way. One tune plays at a time.
enum class SoundKind : uint32_t { Effect, Tune };

struct SoundRecord {
    SoundId id = 0;
    SoundKind kind = SoundKind::Effect;
    uint32_t dataSize = 0;
};
static_assert(sizeof(SoundRecord) == 12);

enum class Verb : uint8_t {
    Play,  ///< Once. An effect overlaps itself unless the event stops it first.
    Loop,  ///< Like `Play` of a tune, does nothing if the sound is playing already.
    Stop,
    Pause,  ///< Holds what is playing now; later sounds are not affected.
    Resume,
    Mute,  ///< Lasts until `Unmute`, and covers later sounds too. They run on unheard.
    Unmute,
};

/// `Play` and `Loop` take only `Sound`; `Mute` and `Unmute` take any but `Sound`.
enum class Target : uint8_t { Sound, Effects, Music, Everything };

struct Action {
    EventId event = 0;
    Verb verb = Verb::Play;
    Target target = Target::Sound;
    uint16_t fadeMs = 0;  ///< For `Stop`: how long the sound takes to die away.
    SoundId sound = 0;    ///< For `Target::Sound`.
    float volume = 1;     ///< For `Play` and `Loop`: a linear gain from 0 to 1, in 128 steps.
};
static_assert(sizeof(Action) == 16);

bool IsValidAction(const Action& action);

struct BankSound {
    SoundId id = 0;
    SoundKind kind = SoundKind::Effect;
    std::span<const uint8_t> data;
};

struct Bank {
    std::vector<BankSound> sounds;
    std::vector<Action> actions;
};

/// Nothing for a damaged bank. The sounds' data points into `file`.
std::optional<Bank> ReadBank(std::span<const uint8_t> file);

}  // namespace audio
