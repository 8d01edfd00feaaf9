#pragma once

#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/audio/Bank.h"

namespace audio {

struct Clip;

/// One posting of an event.
struct Posting {
    PlayingId id = kNotPlaying;
    EventId event = 0;
    ObjectId object = kGlobalObject;
};

/// The sound device and what is playing on it: one voice for each effect, and one for the tune.
class Mixer {
public:
    /// Null, with SDL's error set, when there is no sound device.
    static std::unique_ptr<Mixer> Open(std::pmr::memory_resource& pool);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// `clip` is the action's sound, or null where it names none that is loaded.
    void Run(const Action& action, const Clip* clip, const Posting& posting);
    void SetSuspended(bool suspended);

    /// Calls `visit(posting)` for each voice that is in use.
    template <typename Visitor>
    void ForEachPlaying(Visitor visit) const {
        for (const Voice& voice : m_voices) {
            if (voice.IsPlaying()) visit(voice.posting);
        }
    }

private:
    /// Hides SDL_mixer's two sets of functions, for channels and for music, behind one.
    struct Voice {
        static constexpr int kMusic = -1;

        bool IsMusic() const { return channel == kMusic; }
        bool IsPlaying() const;
        bool IsFading() const;
        bool Matches(const Action& action) const;

        void Start(const Clip& clip) const;
        void SetGain(float gain) const;
        void SetRunning(bool running) const;
        void FadeOut(int milliseconds) const;
        void Halt() const;

        int channel = kMusic;
        SoundId sound = 0;
        Posting posting;
        float volume = 1;
        bool looping = false;
        bool paused = false;
        bool muted = false;  ///< Outlasts the sound, unlike the fields above.
    };

    explicit Mixer(std::pmr::memory_resource& pool);

    void Play(const Action& action, const Clip& clip, const Posting& posting);
    void Control(Voice& voice, const Action& action) const;
    bool IsUnderWay(SoundId sound) const;
    Voice& PickEffectVoice();

    std::pmr::vector<Voice> m_voices;  ///< The tune's comes first.
    bool m_suspended = false;
};

}  // namespace audio
