#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/Tape.h"
#include "support/TempDir.h"

/// A folder of assets, and a sound device that records into a file faster than real time.
class SoundFixture : public testing::Test, protected RecordingDevice {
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

    TempDir m_assets;
};
