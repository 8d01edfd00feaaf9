#pragma once

#include <cstdint>

namespace audio {

using BankId = uint32_t;
using EventId = uint32_t;
using SoundId = uint32_t;
using ParameterId = uint32_t;
/// Names whatever in the game a sound belongs to.
using ObjectId = uint32_t;
/// Names one posting of an event.
using PlayingId = uint32_t;

constexpr ObjectId kGlobalObject = 0;
constexpr PlayingId kNotPlaying = 0;

enum class Status { Success = 1, Failure = 2, InvalidParameter = 31 };

/// What a file holds: a bank, or media in the named encoding.
enum class Codec : uint32_t { Bank = 0, Vorbis = 4 };

}  // namespace audio
