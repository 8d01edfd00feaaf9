/*
 * Runs the sound system from posted events to recorded output. A bank is built from a table of
 * actions, packed with its tunes and loaded, and the tests then post events and measure how
 * strongly each sound's own pitch is present in the recording. Since the pitches differ, sounds
 * that play together can be told apart. Observers also collect the events posted and the lines
 * logged. Most tests call Start first, then alternate between posting and listening.
 */
#include "bank/BankWriter.h"
#include "platform/audio/SoundEngine.h"
#include "platform/engine/Log.h"
#include "services/sound/Sound.h"
#include "services/sound/SoundFixture.h"
#include "support/AllocationCounter.h"

using audio::Target;
using audio::Verb;

namespace {

// Each sound's id is its pitch.
constexpr int kBeep = 1000;
constexpr int kHum = 2000;
constexpr int kMenuTune = 440;
constexpr int kRoundTune = 660;

// These game events are borrowed for the tests; what they do here is set by the table of actions
// below.
constexpr SoundEvent kPlayBeep = SoundEvent::Button;
constexpr SoundEvent kLoopHum = SoundEvent::CheerSmall;
constexpr SoundEvent kStopHum = SoundEvent::CrowdGroanSmall;
constexpr SoundEvent kPlayTwoBeeps = SoundEvent::Crash;

// Mostly a margin on levels, where a tone at full volume measures 0.25, but also one on seconds.
constexpr double kTolerance = 0.01;

constexpr audio::EventId Id(SoundEvent event) {
    return static_cast<audio::EventId>(event);
}

// An event with two rows carries out both, which is how one post gives two beeps. The hum plays at
// half volume, so it measures 0.125. Only the round tune has a fade on stopping. The last six rows
// act on a whole group and name no sound.
const audio::Action kActions[] = {
    {.event = Id(kPlayBeep), .verb = Verb::Play, .sound = kBeep},
    {.event = Id(kPlayTwoBeeps), .verb = Verb::Play, .sound = kBeep},
    {.event = Id(kPlayTwoBeeps), .verb = Verb::Play, .sound = kBeep},
    {.event = Id(kLoopHum), .verb = Verb::Loop, .sound = kHum, .volume = 0.5},
    {.event = Id(kStopHum), .verb = Verb::Stop, .sound = kHum},
    {.event = Id(SoundEvent::StartMenuMusic), .verb = Verb::Loop, .sound = kMenuTune},
    {.event = Id(SoundEvent::StopMenuMusic), .verb = Verb::Stop, .sound = kMenuTune},
    {.event = Id(SoundEvent::StartRoundMusic), .verb = Verb::Loop, .sound = kRoundTune},
    {.event = Id(SoundEvent::StopRoundMusic),
     .verb = Verb::Stop,
     .fadeMs = 1500,
     .sound = kRoundTune},
    {Id(SoundEvent::EffectsOff), Verb::Mute, Target::Effects},
    {Id(SoundEvent::EffectsOn), Verb::Unmute, Target::Effects},
    {Id(SoundEvent::MusicOff), Verb::Mute, Target::Music},
    {Id(SoundEvent::MusicOn), Verb::Unmute, Target::Music},
    {Id(SoundEvent::EnterBackground), Verb::Pause, Target::Everything},
    {Id(SoundEvent::EnterForeground), Verb::Resume, Target::Everything},
};

const std::string kBankPath =
    "sound/" + BankWriter::BankFileName(static_cast<audio::BankId>(SoundBank::Main));

std::string TunePath(audio::SoundId tune) {
    return "sound/" + BankWriter::TuneFileName(tune);
}

class SoundSystem : public SoundFixture {
protected:
    // Both hooks are set before the system starts, so lines logged while it starts or loads a bank
    // are caught too.
    SoundSystem() {
        audio::SetEventObserver([this](audio::EventId id) { m_posted.push_back(SoundEvent{id}); });
        engine::SetLogSink([this](auto, auto, std::string_view text) { m_log.emplace_back(text); });
    }

    ~SoundSystem() override {
        // The system is shut down while the hooks and the lists they fill still exist. This also
        // runs after tests that never started it or have already shut it down, so a shutdown with
        // nothing to do must be harmless.
        Sound::FinalizeSystem();
        audio::SetEventObserver(nullptr);
        engine::SetLogSink(nullptr);
    }

    // Effects are stored inside the bank, tunes as files beside it. A non-empty argument replaces
    // the beep's audio bytes as they are, which lets a test build a bank with a bad effect.
    Files MakeFiles(const std::string& beep = "") const {
        BankWriter bank;
        bank.AddEffect(kBeep, beep.empty() ? Tone(kBeep, "wav") : beep);
        bank.AddEffect(kHum, Tone(kHum, "wav"));
        bank.AddTune(kMenuTune);
        bank.AddTune(kRoundTune);
        for (const audio::Action& action : kActions) bank.AddAction(action);
        return {{kBankPath, bank.Serialize()},
                {TunePath(kMenuTune), Tone(kMenuTune, "ogg")},
                {TunePath(kRoundTune), Tone(kRoundTune, "ogg")}};
    }

    static void Initialize() {
        Sound::InitializeSystem("sound", "media.pack", kKey, sizeof kKey);
        Sound::LoadBank(SoundBank::Main);
    }

    void Start() const {
        WritePack(MakeFiles());
        Initialize();
    }

    static void Post(std::initializer_list<SoundEvent> events) {
        for (const SoundEvent event : events) Sound::PostEvent(event);
        // One update follows the whole list, so its events are handled as a batch. An empty list
        // gives a plain update.
        Sound::UpdateSystem(0);
    }

    /// Posts the event, and records until a sound of one tone's length must have ended.
    Recording Hear(SoundEvent event) const {
        // Marked before posting, so the start of the sound cannot be missed. The time that posting
        // took is added to the length, which leaves a full 0.6 seconds after it.
        const size_t mark = Mark();
        Post({event});
        return ListenFrom(mark, (Mark() - mark) / double{kRate} + 3 * kToneSeconds);
    }

    std::vector<SoundEvent> m_posted;
    std::vector<std::string> m_log;
};

TEST_F(SoundSystem, PlaysAnEffectFromAnEncipheredPackOnce) {
    Start();
    EXPECT_TRUE(Listen().IsSilent());
    const Recording recording = Hear(kPlayBeep);
    // The level is an average over the whole recording, so it shrinks as the recording grows. A
    // beep of 0.2 seconds within 0.6 measures about 0.083, and 0.083 / 0.25 x 0.6 gives back 0.2.
    // Played twice, it would give 0.4.
    const double beepSeconds =
        recording.Level(kBeep) / kToneLevel * recording.samples.size() / kRate;
    EXPECT_NEAR(beepSeconds, kToneSeconds, kTolerance);
    EXPECT_TRUE(Listen().IsSilent());
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SoundSystem, ReadsTheAssetsWhenThereIsNoPack) {
    // The same files are written loose and no pack is made, so the bank and the tune must both
    // come from the folder.
    for (const auto& [name, bytes] : MakeFiles()) m_assets.Write(name, bytes);
    Initialize();
    Post({SoundEvent::StartMenuMusic});
    EXPECT_NEAR(Listen().Level(kMenuTune), kToneLevel, kTolerance);
}

TEST_F(SoundSystem, LoopsKeepTheirPhaseAndVolumeAndDoNotRestart) {
    Start();
    Post({SoundEvent::StartMenuMusic, kLoopHum});
    Listen(0.1);
    // Taken after the loops have got going but before the repeated posts, so that those fall
    // within the 25 x 0.2 = 5 seconds measured.
    const size_t mark = Mark();
    for (int i = 0; i < 3; ++i) {
        Listen(1);
        Post({SoundEvent::StartMenuMusic, kLoopHum});
    }

    // A gap of one sample at each seam, or a restart, would show as a lower level.
    const Recording recording = ListenFrom(mark, 25 * kToneSeconds);
    EXPECT_NEAR(recording.Level(kMenuTune), kToneLevel, kTolerance);
    EXPECT_NEAR(recording.Level(kHum), kToneLevel / 2, kTolerance);
}

TEST_F(SoundSystem, StopsOnlyTheNamedSound) {
    Start();
    Post({SoundEvent::StartMenuMusic, kLoopHum, SoundEvent::StartRoundMusic});
    Post({SoundEvent::StopMenuMusic, kStopHum});
    const Recording recording = Listen();
    EXPECT_NEAR(recording.Level(kRoundTune), kToneLevel, kTolerance);
    // The round tune still sounds, so the recording is not silent; only the level at each stopped
    // pitch can be checked.
    EXPECT_LT(recording.Level(kMenuTune), kTolerance);
    EXPECT_LT(recording.Level(kHum), kTolerance);
}

TEST_F(SoundSystem, ATuneFadesOutAndCanStartAgainMeanwhile) {
    Start();
    // The first start fades for 1.5 seconds while the second plays at full level. Two seconds
    // later only the second is left, so the level is that of one tune, not two.
    Post({SoundEvent::StartRoundMusic, SoundEvent::StopRoundMusic, SoundEvent::StartRoundMusic});
    Listen(2);
    EXPECT_NEAR(Listen().Level(kRoundTune), kToneLevel, kTolerance);

    const size_t mark = Mark();
    Post({SoundEvent::StopRoundMusic});
    const size_t stopped = Mark();
    // A sudden stop would leave almost nothing here. With a straight fade over 1.5 seconds, the
    // first second averages two thirds of full level, about 0.167, which is above the limit of
    // 0.125.
    EXPECT_GT(ListenFrom(mark, 1).Level(kRoundTune), kToneLevel / 2);
    // Two seconds after the stop is safely past the 1.5 seconds of fading.
    EXPECT_TRUE(ListenFrom(stopped + 2 * kRate, 0.1).IsSilent());
}

TEST_F(SoundSystem, MutesEffectsAndMusicSeparately) {
    Start();
    // The tune and the hum start while muted and are not posted again, so unmuting has to reveal
    // sounds that were already running.
    Post({SoundEvent::EffectsOff, SoundEvent::MusicOff, SoundEvent::StartMenuMusic, kLoopHum});
    EXPECT_TRUE(Hear(kPlayBeep).IsSilent());

    Post({SoundEvent::MusicOn});
    Recording recording = Listen();
    EXPECT_NEAR(recording.Level(kMenuTune), kToneLevel, kTolerance);
    EXPECT_LT(recording.Level(kHum), kTolerance);

    Post({SoundEvent::MusicOff, SoundEvent::EffectsOn});
    recording = Listen();
    EXPECT_LT(recording.Level(kMenuTune), kTolerance);
    EXPECT_NEAR(recording.Level(kHum), kToneLevel / 2, kTolerance);
}

TEST_F(SoundSystem, IsSilentWhileSuspended) {
    Start();
    Post({SoundEvent::StartMenuMusic, kLoopHum});
    Sound::Suspend();
    // Suspending twice is undone by a single Resume, so the calls must not be counted.
    Sound::Suspend();
    // Lets pass what was already on its way out before silence is expected.
    Listen(0.1);
    EXPECT_TRUE(Hear(kPlayBeep).IsSilent());

    Sound::Resume();
    const Recording recording = Listen();
    EXPECT_NEAR(recording.Level(kMenuTune), kToneLevel, kTolerance);
    EXPECT_NEAR(recording.Level(kHum), kToneLevel / 2, kTolerance);
}

TEST_F(SoundSystem, WhatAnEventPausedWaitsForAnEventToResumeIt) {
    Start();
    Post({SoundEvent::StartMenuMusic, kLoopHum, SoundEvent::EnterBackground});
    // Suspending and pausing by event are separate states. Resume ends only the first, so the
    // sounds stay paused until the matching event.
    Sound::Suspend();
    Sound::Resume();
    EXPECT_TRUE(Listen().IsSilent());

    Post({SoundEvent::EnterForeground});
    const Recording recording = Listen();
    EXPECT_NEAR(recording.Level(kMenuTune), kToneLevel, kTolerance);
    EXPECT_NEAR(recording.Level(kHum), kToneLevel / 2, kTolerance);
}

TEST_F(SoundSystem, ALoopOutlastsMoreEffectsThanThereAreVoices) {
    Start();
    Post({kLoopHum});
    // All the beeps are posted before a single update, so they compete for voices at once, and the
    // loop must not be the one to give way.
    for (int i = 0; i < 100; ++i) Sound::PostEvent(kPlayBeep);
    Post({});
    // The beeps last 0.2 seconds and are over after this, so the next recording measures the hum
    // alone.
    Listen();
    EXPECT_NEAR(Listen().Level(kHum), kToneLevel / 2, kTolerance);
}

TEST_F(SoundSystem, UnloadingABankStopsItsSounds) {
    Start();
    // The round tune is still within its 1.5 second fade when the bank goes, and a fading sound
    // must be cut off as well.
    Post({SoundEvent::StartRoundMusic, kLoopHum, SoundEvent::StopRoundMusic});
    Sound::UnloadBank(SoundBank::Main);
    EXPECT_TRUE(Listen().IsSilent());
    EXPECT_EQ(Sound::PostEvent(kLoopHum), audio::kNotPlaying);
}

TEST_F(SoundSystem, RefusesADamagedBank) {
    const Files good = MakeFiles();
    const auto with = [&](const std::string& name, const std::string& bytes) {
        Files files = good;
        files[name] = bytes;
        return files;
    };
    Files withoutTune = good;
    withoutTune.erase(TunePath(kRoundTune));

    // Each case damages one thing. The shortened WAV keeps a header that announces far more data
    // than the 500 bytes left, and the AIFF is sound audio in a format that is not accepted.
    const std::map<std::string, Files> cases = {
        {"cut short", with(kBankPath, good.at(kBankPath).substr(0, 500))},
        {"effect is not audio", MakeFiles("neither WAV nor Ogg")},
        {"effect claims more than it has", MakeFiles(Tone(440, "wav").substr(0, 500))},
        {"effect is of another format", MakeFiles(Tone(440, "aiff"))},
        {"tune is cut short",
         with(TunePath(kRoundTune), good.at(TunePath(kRoundTune)).substr(0, 99))},
        {"tune is missing", withoutTune},
    };
    for (const auto& [name, files] : cases) {
        SCOPED_TRACE(name);
        m_log.clear();
        WritePack(files);
        Initialize();
        EXPECT_EQ(m_log.size(), 1U);
        // The menu tune itself is intact in these cases, so its silence shows that the bank is
        // refused as a whole, not just its bad part.
        EXPECT_EQ(Sound::PostEvent(SoundEvent::StartMenuMusic), audio::kNotPlaying);
        // Shuts down inside the loop so that the next case loads its files afresh.
        Sound::FinalizeSystem();
    }
}

TEST_F(SoundSystem, RunsSilentlyWithoutADeviceAfterOneLineInTheLog) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", /*overwrite=*/1);
    Start();
    // Events are still accepted and given playing ids, so callers need not know that there is no
    // device.
    EXPECT_NE(Sound::PostEvent(kPlayBeep), audio::kNotPlaying);
    Post({SoundEvent::StartMenuMusic});
    Sound::Suspend();
    Sound::Resume();
    EXPECT_EQ(m_log.size(), 1U);
    EXPECT_EQ(m_posted, (std::vector{kPlayBeep, SoundEvent::StartMenuMusic}));
}

TEST_F(SoundSystem, PostsQueuedEventsInOrderOnceTheyAreDue) {
    // The system is never started here: the queue works without it. At 0.1 seconds only Cash is
    // due. At 0.25 both groans are, and they go out in the order queued, although the second fell
    // due first. The last update shows that nothing is posted twice.
    Sound::QueueEvent(SoundEvent::GroanMale, 0, 0.2F);
    Sound::QueueEvent(SoundEvent::GroanFemale, 0, 0.14F);
    Sound::QueueEvent(SoundEvent::Cash, 0, 0);
    Sound::UpdateSystem(0);
    Sound::UpdateSystem(0.1F);
    EXPECT_EQ(m_posted, std::vector{SoundEvent::Cash});

    Sound::UpdateSystem(0.15F);
    Sound::UpdateSystem(1);
    EXPECT_EQ(m_posted,
              (std::vector{SoundEvent::Cash, SoundEvent::GroanMale, SoundEvent::GroanFemale}));
}

TEST_F(SoundSystem, PostingAllocatesNothing) {
    Start();
    // The observer appends to a vector, which would itself allocate and spoil the count.
    audio::SetEventObserver(nullptr);
    const AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        // A new object each time, so that meeting an unknown object must not allocate either.
        Sound::QueueEvent(kPlayBeep, /*object=*/i, 0);
        Post({kPlayTwoBeeps, kLoopHum, kStopHum});
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(SoundSystem, KnowsWhatAnObjectIsPlaying) {
    constexpr audio::ObjectId kCrowd = 7;
    Start();
    Sound::PostEvent(SoundEvent::StartMenuMusic);
    const audio::PlayingId hum = Sound::PostEvent(kLoopHum, kCrowd);
    const audio::PlayingId beeps = Sound::PostEvent(kPlayTwoBeeps, kCrowd);
    // Pausing everything keeps the short beeps from ending before they are looked up.
    Post({SoundEvent::EnterBackground});

    QLX::Array<audio::PlayingId> ids;
    Sound::GetPlayingIdsFromObjectId(kCrowd, ids);
    // Two beeps from one post share one playing id, and the menu tune is absent because it was
    // posted without this object.
    EXPECT_EQ(std::vector(ids.begin(), ids.end()), (std::vector{hum, beeps}));
    EXPECT_EQ(Sound::GetEventFromPlayingId(hum), kLoopHum);
    EXPECT_EQ(Sound::GetGameObjectFromPlayingId(hum), kCrowd);
    EXPECT_FALSE(audio::IsObjectRegistered(audio::kGlobalObject));

    // The stop is posted without an object, yet it must reach the hum that belongs to the crowd.
    Post({kStopHum, SoundEvent::EnterForeground});
    Listen();
    Sound::GetPlayingIdsFromObjectId(kCrowd, ids);
    EXPECT_TRUE(ids.IsEmpty());

    Sound::SetParameter(1, 0.5F, kCrowd);
    EXPECT_EQ(audio::GetParameter(1, kCrowd), 0.5F);
    EXPECT_EQ(audio::GetParameter(1, audio::kGlobalObject), 0);
}

}  // namespace
