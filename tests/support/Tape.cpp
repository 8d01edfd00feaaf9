/*
 * Records a program's sound through SDL's disk audio driver, which writes raw samples into a file
 * in the tape's own folder. Positions are counted in stereo frames and come from the size of that
 * file, the one thing the methods share. Listening waits until the file has grown past the wanted
 * stretch and only then reads it. The settings must be in the environment before the program opens
 * its sound device.
 */
#include "support/Tape.h"

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <thread>

namespace {

constexpr size_t kFrameBytes = 2 * sizeof(int16_t);
/// More frames than the mixer and the file's buffer hold together.
constexpr size_t kFramesInFlight = 4096;
constexpr double kFullScale = 32768;
constexpr char kFileName[] = "recording.raw";

}  // namespace

// Multiplies the samples by a unit vector turning at `hertz` and sums them. A steady tone of
// amplitude 0.5 leaves a mean of about 0.25, hence the factor of 2.
double Recording::Level(double hertz) const {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] / kFullScale * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
    }
    return 2 * std::abs(sum) / samples.size();
}

bool Recording::IsSilent() const {
    return peak == 0;
}

std::vector<std::string> Tape::Environment() const {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + m_folder.PathOf(kFileName),
            "SDL_DISKAUDIODELAY=2"};
}

size_t Tape::Mark() const {
    const std::string file = m_folder.PathOf(kFileName);
    // The division rounds down, so a frame that is only partly written does not count yet.
    return std::filesystem::exists(file) ? std::filesystem::file_size(file) / kFrameBytes : 0;
}

void Tape::WaitFor(size_t mark) const {
    using namespace std::chrono_literals;
    // The minute covers the whole wait, not the time since the file last grew.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (Mark() < mark) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no recording");
        std::this_thread::sleep_for(1ms);
    }
}

Recording Tape::ListenFrom(size_t mark, double seconds) const {
    const auto frames = static_cast<size_t>(seconds * kRate);
    WaitFor(mark + frames);

    std::vector<int16_t> stereo(2 * frames);
    std::ifstream file(m_folder.PathOf(kFileName), std::ios::binary);
    file.seekg(mark * kFrameBytes);
    file.read(reinterpret_cast<char*>(stereo.data()), frames * kFrameBytes);
    Recording recording;
    for (size_t i = 0; i < frames; ++i) recording.samples.push_back(stereo[2 * i]);
    for (const int16_t sample : stereo) {
        // std::abs takes the sample as an int, so -32768 becomes 32768 and gives a peak of exactly
        // 1.
        recording.peak = std::max(recording.peak, std::abs(sample) / kFullScale);
    }
    return recording;
}

Recording Tape::Listen(double seconds) const {
    return ListenFrom(Mark() + kFramesInFlight, seconds);
}

RecordingDevice::RecordingDevice() {
    for (const std::string& setting : Environment()) {
        const size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), &setting[equals + 1], /*overwrite=*/1);
    }
}

RecordingDevice::~RecordingDevice() {
    // The folder goes with the base class after this, so a device opened later must not record
    // there.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
}
