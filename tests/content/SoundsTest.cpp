/*
 * Decodes the sounds of the real pack and checks how they begin, end and loop. The fixture loads
 * the pack, reads both bank files and parses the main one; the tests then go from an event to its
 * action, from there to the sound, and through Decode to plain samples. Decoding runs the sox
 * command, so sox must be installed where the tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "bank/BankWriter.h"
#include "framework/io/FilePackStream.h"
#include "framework/io/PackKey.h"
#include "services/sound/SoundIds.h"
#include "support/Bytes.h"
#include "support/Tape.h"

using namespace audio;
using namespace QLX;

namespace {

using Samples = std::span<const float>;

// This counts samples of a single channel, so it is ten milliseconds only because Decode mixes
// down to mono.
constexpr size_t kTenMilliseconds = kRate / 100;
/// 40 dB below full scale.
constexpr float kAudible = 0.01f;

// The sign is dropped, so a trough counts like a crest. An empty span gives 0.
float Peak(Samples samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// The largest jump between two neighbouring samples, and 0 when there are fewer than two.
float LargestStep(Samples samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}

/// The banks in the real pack.
class Sounds : public testing::Test {
protected:
    // The pack has to be loaded before the first Read. A missing file or a bank that does not
    // parse throws here, so no test body runs on half a fixture.
    Sounds() {
        const Array<unsigned char> key = DerivePackKey();
        m_pack.LoadFilePack(FileName("media.pack"), key.GetData(), key.GetCount());
        m_initFile = Read(BankWriter::BankFileName(static_cast<BankId>(SoundBank::Init)));
        m_mainFile = Read(BankWriter::BankFileName(static_cast<BankId>(SoundBank::Main)));
        m_main = ReadBank(AsBytes(m_mainFile)).value();
    }

    // The content is copied out before the stream goes back to the pack that opened it.
    std::string Read(const std::string& name) {
        IIOStream* stream =
            m_pack.Open(FileName(("sound/" + name).c_str()), IIOStream::ACCESS_READ);
        if (!stream) throw std::runtime_error(name + " is not in the pack");
        std::string bytes = ContentOf(*stream);
        m_pack.Close(stream);
        return bytes;
    }

    /// Mixed down to one channel.
    std::vector<float> Decode(const BankSound& sound) {
        // A tune is a file of its own in the pack, whereas the other sounds carry their bytes
        // inside the bank.
        const std::string file = sound.kind == SoundKind::Tune
                                     ? Read(BankWriter::TuneFileName(sound.id))
                                     : std::string(sound.data.begin(), sound.data.end());
        // The f32 suffix makes sox write bare 32-bit floats with no header, which is why the
        // output can be copied straight into the samples.
        const std::string command =
            "sox " + m_scratch.Write("in.ogg", file) + " -c 1 " + m_scratch.PathOf("out.f32");
        if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
        const std::string raw = m_scratch.Read("out.f32");
        std::vector<float> samples(raw.size() / sizeof(float));
        std::memcpy(samples.data(), raw.data(), raw.size());
        return samples;
    }

    // Only the main bank is searched, and the first action for the event decides. An event that
    // has its action in the init bank throws.
    const BankSound& SoundOf(SoundEvent event) const {
        for (const Action& action : m_main.actions) {
            if (SoundEvent{action.event} != event) continue;
            return *std::ranges::find(m_main.sounds, action.sound, &BankSound::id);
        }
        throw std::runtime_error("the event has no sound");
    }

    TempDir m_scratch;
    FilePackStream m_pack;
    std::string m_initFile;
    std::string m_mainFile;
    Bank m_main;
};

TEST_F(Sounds, EveryEventHasAnAction) {
    std::vector<Action> actions = ReadBank(AsBytes(m_initFile)).value().actions;
    actions.insert(actions.end(), m_main.actions.begin(), m_main.actions.end());
    for (const auto& [name, event] : kSoundEvents) {
        // Both lists are joined first, so an action in either bank is enough.
        EXPECT_GT(std::ranges::count(actions, static_cast<EventId>(event), &Action::event), 0)
            << name;
    }
}

TEST_F(Sounds, EffectsBeginAtOnceAndDieAway) {
    for (const auto& [name, event] : kSoundEvents) {
        // SoundOf would throw for an event that the main bank does not handle.
        if (!std::ranges::count(m_main.actions, static_cast<EventId>(event), &Action::event)) {
            continue;
        }
        const BankSound& sound = SoundOf(event);
        if (sound.kind != SoundKind::Effect) continue;
        const std::vector<float> samples = Decode(sound);
        // Taking the first or last part of a span requires at least that many samples, so a
        // shorter sound has to stop the test here.
        ASSERT_GT(samples.size(), kTenMilliseconds) << name;
        EXPECT_GT(Peak(Samples(samples).first(kTenMilliseconds)), kAudible) << name;
        EXPECT_LT(Peak(Samples(samples).last(kTenMilliseconds)), kAudible) << name;
    }
}

TEST_F(Sounds, TunesAreLongAndLoopWithoutGapOrClick) {
    for (const SoundEvent event : {SoundEvent::StartMenuMusic, SoundEvent::StartRoundMusic}) {
        const std::vector<float> samples = Decode(SoundOf(event));
        ASSERT_GE(samples.size(), 45u * kRate);
        const Samples end = Samples(samples).last(kTenMilliseconds);
        const Samples start = Samples(samples).first(kTenMilliseconds);
        // A 500th of the rate is two milliseconds. Sound is required that close to the seam on
        // both sides, which rules out a silent gap.
        EXPECT_GT(Peak(end.last(kRate / 500)), kAudible);
        EXPECT_GT(Peak(start.first(kRate / 500)), kAudible);
        // The jump across the seam is measured against the tune's own steps just before it. A
        // larger one would be heard as a click.
        EXPECT_LT(std::abs(start.front() - end.back()), LargestStep(end));
    }
}

TEST_F(Sounds, TheMenusTuneKeepsTimeWithTheLogo) {
    constexpr double kPulseSeconds = 0.932;
    // Samples divided by the rate give seconds, and seconds divided by the pulse give pulses: 46.6
    // s would be exactly 50. The tolerance of 0.02 pulses is about 19 ms.
    const double pulses =
        Decode(SoundOf(SoundEvent::StartMenuMusic)).size() / kPulseSeconds / kRate;
    EXPECT_NEAR(pulses, std::round(pulses), 0.02);
}

}  // namespace
