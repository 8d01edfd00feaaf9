#pragma once

#include <cstdint>

enum class SoundBank : uint32_t {
    Init = 0x50C63A23,  ///< Loaded first.
    Main = 0xF1CC1687,
};

/// Every event that the game posts, as X(name, id). The banks decide what each one sounds like.
#define VERTIGAN_SOUND_EVENTS(X)                                                \
    /* The player's switches, and the application's life cycle. */              \
    X(EffectsOff, 0x9F4ECA07)                                                   \
    X(EffectsOn, 0x982806E0)                                                    \
    X(MusicOff, 0x8A13F4BF)                                                     \
    X(MusicOn, 0xBE259190)                                                      \
    X(EnterBackground, 0xF3D86D0E)                                              \
    X(EnterForeground, 0xC12C3905)                                              \
    /* The menu's tune stops when play begins and when an ad comes up. */       \
    X(StartMenuMusic, 0x4047554F)                                               \
    X(StopMenuMusic, 0x02C843D5)                                                \
    X(StartRoundMusic, 0x42E4B15E)                                              \
    X(StopRoundMusic, 0xED1E75FE)                                               \
    X(Button, 0x12EED4E2)                                                       \
    /* Cash is picked up, or a hero is bought. */                               \
    X(Cash, 0xF8B6C09C)                                                         \
    /* Take-off, and each whole turn in the air. */                             \
    X(Spin, 0x310FFCC1)                                                         \
    /* The tap's rating: a plant counts as Perfect, and Decent as Good. */      \
    X(TapPerfect, 0xF81337E5)                                                   \
    X(TapGood, 0xF81337E4)                                                      \
    /* The wheels meet the ramp; also posted when the first spectators come. */ \
    X(TouchDown, 0x28346586)                                                    \
    /* A crash: the cry, the fall, the loose board, and its blow. */            \
    X(CryMale, 0x13AF69B2)                                                      \
    X(CryFemale, 0x26292219)                                                    \
    X(Crash, 0xB5AE6946)                                                        \
    X(BoardClatter, 0xC35D7A3A)                                                 \
    X(BoardStrike, 0x267A8D5B)                                                  \
    X(GroanMale, 0xA7BA08BB)                                                    \
    X(GroanFemale, 0xC7C70B3C)                                                  \
    /* A landing before up to 12, 24, 48 or more people. */                     \
    /* The unlock popup uses the two biggest cheers. */                         \
    X(CheerSmall, 0x04E699AD)                                                   \
    X(CheerMedium, 0x7F415425)                                                  \
    X(CheerLarge, 0x8B2723C8)                                                   \
    X(CheerHuge, 0x6FE9EC95)                                                    \
    /* The end of the round, before the same four sizes of crowd. */            \
    X(CrowdGroanSmall, 0xAB3B2348)                                              \
    X(CrowdGroanMedium, 0xB88585DE)                                             \
    X(CrowdGroanLarge, 0xD478E5B3)                                              \
    X(CrowdGroanHuge, 0x41E480B0)

enum class SoundEvent : uint32_t {
#define VERTIGAN_ENUMERATOR(name, id) name = (id),
    VERTIGAN_SOUND_EVENTS(VERTIGAN_ENUMERATOR)
#undef VERTIGAN_ENUMERATOR
};

struct NamedSoundEvent {
    const char* name;
    SoundEvent event;
};

/// For what bakes and checks the banks.
inline constexpr NamedSoundEvent kSoundEvents[] = {
#define VERTIGAN_NAMED(name, id) {#name, SoundEvent::name},
    VERTIGAN_SOUND_EVENTS(VERTIGAN_NAMED)
#undef VERTIGAN_NAMED
};
