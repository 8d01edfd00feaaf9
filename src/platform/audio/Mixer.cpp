/*
 * Plays clips through SDL_mixer on a fixed table of voices, one for the tune and one for each
 * effect channel. `Run` hands `Play` and `Loop` to a single voice that is picked for them, and
 * applies the other verbs to each voice that matches. The voices remember volume, pause and mute,
 * and what SDL_mixer is told is worked out from these fields at each change. `Open` starts SDL's
 * audio and then the device, and the destructor closes them in the reverse order.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/Clip.h"

namespace audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
/// 12 ms: a tap is heard within a frame.
constexpr int kBufferSamples = 512;
constexpr int kEffectVoices = 32;
constexpr int kForever = -1;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA prints a page of its own, before SDL reports the failure.
void QuietenAlsa() {
    using SetErrorHandler = int (*)(decltype(&IgnoreAlsaError));

    // Looked up at run time, so a system without the library just skips this. The static keeps it
    // loaded, and so the handler stays installed in it.
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetErrorHandler>(setHandler)(IgnoreAlsaError);
}

}  // namespace

bool Mixer::Voice::IsPlaying() const {
    return IsMusic() ? Mix_PlayingMusic() : Mix_Playing(channel);
}

bool Mixer::Voice::IsFading() const {
    return (IsMusic() ? Mix_FadingMusic() : Mix_FadingChannel(channel)) == MIX_FADING_OUT;
}

bool Mixer::Voice::Matches(const Action& action) const {
    switch (action.target) {
        case Target::Sound: return sound == action.sound;
        case Target::Effects: return !IsMusic();
        case Target::Music: return IsMusic();
        case Target::Everything: return true;
    }
    return false;
}

void Mixer::Voice::Start(const Clip& clip) const {
    if (IsMusic()) {
        // SDL_mixer counts differently in its two calls: music takes the number of times to play,
        // a channel the number of repeats. Once is therefore 1 here and 0 below.
        Mix_PlayMusic(clip.tune.get(), looping ? kForever : 1);
    } else {
        Mix_PlayChannel(channel, clip.effect.get(), looping ? kForever : 0);
    }
}

void Mixer::Voice::SetGain(float gain) const {
    // Rounds to the nearest of SDL_mixer's steps up to 128: a gain of 0.3 gives 38.4 and so 38.
    const auto level = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
    IsMusic() ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
}

void Mixer::Voice::SetRunning(bool running) const {
    if (IsMusic()) {
        running ? Mix_ResumeMusic() : Mix_PauseMusic();
    } else {
        running ? Mix_Resume(channel) : Mix_Pause(channel);
    }
}

void Mixer::Voice::FadeOut(int milliseconds) const {
    IsMusic() ? Mix_FadeOutMusic(milliseconds) : Mix_FadeOutChannel(channel, milliseconds);
}

void Mixer::Voice::Halt() const {
    IsMusic() ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

std::unique_ptr<Mixer> Mixer::Open(std::pmr::memory_resource& pool) {
    QuietenAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // SDL converts for a device that wants another format, so the mix itself never changes.
    constexpr int kNoChanges = 0;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                            kNoChanges) != 0) {
        // There is no `Mixer` yet whose destructor would do this.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(pool));
}

Mixer::Mixer(std::pmr::memory_resource& pool) : m_voices(&pool) {
    Mix_AllocateChannels(kEffectVoices);
    // Room for all 33 voices is taken at once, since the pool does not reuse a buffer that a
    // vector has outgrown.
    m_voices.reserve(1 + kEffectVoices);
    m_voices.push_back({.channel = Voice::kMusic});
    for (int channel = 0; channel < kEffectVoices; ++channel) {
        m_voices.push_back({.channel = channel});
    }
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Run(const Action& action, const Clip* clip, const Posting& posting) {
    if (action.verb == Verb::Play || action.verb == Verb::Loop) {
        if (clip) Play(action, *clip, posting);
        return;
    }
    // Idle voices are included, because a mute has to be waiting for the sounds that start on them
    // later. A pause left on an idle voice does no harm, as `Play` clears it.
    for (Voice& voice : m_voices) {
        if (voice.Matches(action)) Control(voice, action);
    }
}

void Mixer::SetSuspended(bool suspended) {
    m_suspended = suspended;
    // A voice that an action paused stays held when the suspension ends.
    for (const Voice& voice : m_voices) voice.SetRunning(!suspended && !voice.paused);
}

void Mixer::Play(const Action& action, const Clip& clip, const Posting& posting) {
    const bool looping = action.verb == Verb::Loop;
    // A tune or loop that is already playing goes on undisturbed. One that is fading out does not
    // count, so it can be started afresh.
    if ((looping || clip.tune) && IsUnderWay(clip.id)) return;

    Voice& voice = clip.tune ? m_voices.front() : PickEffectVoice();
    // Ends what the voice was doing, including a fade, before its gain is set for the new clip.
    voice.Halt();
    voice.sound = clip.id;
    voice.posting = posting;
    voice.volume = action.volume;
    voice.looping = looping;
    voice.paused = false;
    // Set before the start, so the clip does not begin at the level of the voice's last sound.
    voice.SetGain(voice.muted ? 0 : voice.volume);
    voice.Start(clip);
}

void Mixer::Control(Voice& voice, const Action& action) const {
    switch (action.verb) {
        case Verb::Stop:
            // SDL_mixer never finishes the fade of a voice that is held or silent.
            if (action.fadeMs == 0 || voice.paused || voice.muted) {
                voice.Halt();
            } else {
                voice.FadeOut(action.fadeMs);
            }
            break;
        case Verb::Pause:
        case Verb::Resume:
            voice.paused = action.verb == Verb::Pause;
            // During a suspension a `Resume` is only noted, and `SetSuspended` lets the voice run
            // later.
            voice.SetRunning(!m_suspended && !voice.paused);
            break;
        case Verb::Mute:
        case Verb::Unmute:
            // A fade would go on setting the gain.
            if (voice.IsFading()) voice.Halt();
            voice.muted = action.verb == Verb::Mute;
            voice.SetGain(voice.muted ? 0 : voice.volume);
            break;
        case Verb::Play:
        case Verb::Loop: break;
    }
}

bool Mixer::IsUnderWay(SoundId sound) const {
    return std::any_of(m_voices.begin(), m_voices.end(), [&](const Voice& voice) {
        // SDL_mixer reports a paused voice as playing, so a loop that is on hold is not started a
        // second time.
        return voice.sound == sound && voice.IsPlaying() && !voice.IsFading();
    });
}

Mixer::Voice& Mixer::PickEffectVoice() {
    const auto effects = m_voices.begin() + 1;
    const auto idle = std::find_if_not(effects, m_voices.end(),
                                       [](const Voice& voice) { return voice.IsPlaying(); });
    if (idle != m_voices.end()) return *idle;

    // The oldest gives way, and a loop only when there is nothing else.
    return *std::min_element(effects, m_voices.end(), [](const Voice& a, const Voice& b) {
        // False sorts before true, so looping decides first and age second: a single sound of
        // posting 9 gives way before a loop of posting 3.
        return std::pair(a.looping, a.posting.id) < std::pair(b.looping, b.posting.id);
    });
}

}  // namespace audio
