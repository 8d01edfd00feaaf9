#pragma once

#include <cstdint>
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
    /// Of both speakers, from 0 to 1.
    double peak = 0;
};

/// A file into which SDL records a program's sound, faster than real time.
class Tape {
public:
    /// The NAME=VALUE settings that make a program record here.
    std::vector<std::string> Environment() const;

    /// A place in the recording that nothing played from now on lies before.
    size_t Mark() const;
    /// Throws if the recording stalls.
    void WaitFor(size_t mark) const;
    Recording ListenFrom(size_t mark, double seconds) const;
    /// Lets what was mixed so far go by first.
    Recording Listen(double seconds = 0.4) const;

private:
    TempDir m_folder;
};

/// While it lives, this process records when it opens the sound device.
class RecordingDevice : public Tape {
public:
    RecordingDevice();
    ~RecordingDevice();
};
