#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/TempDir.h"

/// Samples a second.
constexpr int kRate = 44100;

/// What came out of the left speaker.
struct Recording {
    /// The amplitude, from 0 to 1, of a tone that keeps its phase throughout.
    double Level(double hertz) const;
    bool IsSilent() const;

    std::vector<int16_t> samples;
};

/// A folder of assets, and a sound device that records into a file faster than real time.
class SoundFixture : public testing::Test {
protected:
    using Files = std::map<std::string, std::string>;

    static constexpr unsigned char kKey[] = {'o', 'l', 'l', 'i', 'e'};
    static constexpr double kToneSeconds = 0.2;
    static constexpr double kToneLevel = 0.25;

    SoundFixture();
    ~SoundFixture() override;

    /// A file of the given type, "wav" or "ogg", that loops cleanly at multiples of 5 Hz.
    std::string Tone(int hertz, const std::string& type) const;
    void WritePack(const Files& files) const;

    /// A place in the recording that nothing played from now on lies before.
    size_t Mark() const;
    Recording ListenFrom(size_t mark, double seconds) const;
    /// Lets what was mixed so far go by first.
    Recording Listen(double seconds = 0.4) const;

    TempDir m_assets;
};
