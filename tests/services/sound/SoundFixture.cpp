#include "services/sound/SoundFixture.h"

#include <algorithm>
#include <chrono>
#include <complex>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <thread>

#include "pack/PackWriter.h"
#include "platform/engine/Files.h"

namespace {

constexpr size_t kFrameBytes = 2 * sizeof(int16_t);
/// More frames than the mixer and the file's buffer hold together.
constexpr size_t kFramesInFlight = 4096;
constexpr char kRecordingName[] = "recording.raw";

}  // namespace

double Recording::Level(double hertz) const {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate) * (samples[i] / 32768.0);
    }
    return 2 * std::abs(sum) / samples.size();
}

bool Recording::IsSilent() const {
    return std::all_of(samples.begin(), samples.end(), [](int16_t sample) { return sample == 0; });
}

SoundFixture::SoundFixture() {
    engine::SetAssetsDirectory(m_assets.Path());
    setenv("SDL_AUDIODRIVER", "disk", /*overwrite=*/1);
    setenv("SDL_DISKAUDIOFILE", m_assets.PathOf(kRecordingName).c_str(), /*overwrite=*/1);
    setenv("SDL_DISKAUDIODELAY", "2", /*overwrite=*/1);
}

SoundFixture::~SoundFixture() {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    engine::SetAssetsDirectory("");
}

std::string SoundFixture::Tone(int hertz, const std::string& type) const {
    const std::string name = "tone." + type;
    const std::string command = "sox -D -r 44100 -n -c 2 " +
                                std::string(type == "wav" ? "-b 16 " : "") + m_assets.PathOf(name) +
                                " synth " + std::to_string(kToneSeconds) + " sine " +
                                std::to_string(hertz) + " vol " + std::to_string(kToneLevel);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return m_assets.Read(name);
}

void SoundFixture::WritePack(const Files& files) const {
    pack::PackWriter writer;
    for (const auto& [name, bytes] : files) writer.Add(name, bytes);
    m_assets.Write("media.pack", writer.Build(kKey));
}

size_t SoundFixture::Mark() const {
    return std::filesystem::file_size(m_assets.PathOf(kRecordingName)) / kFrameBytes;
}

Recording SoundFixture::ListenFrom(size_t mark, double seconds) const {
    using namespace std::chrono_literals;
    const auto frames = static_cast<size_t>(seconds * kRate);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (Mark() < mark + frames) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no recording");
        std::this_thread::sleep_for(2ms);
    }

    std::vector<int16_t> stereo(2 * frames);
    std::ifstream file(m_assets.PathOf(kRecordingName), std::ios::binary);
    file.seekg(mark * kFrameBytes);
    file.read(reinterpret_cast<char*>(stereo.data()), frames * kFrameBytes);
    Recording recording;
    for (size_t i = 0; i < frames; ++i) recording.samples.push_back(stereo[2 * i]);
    return recording;
}

Recording SoundFixture::Listen(double seconds) const {
    return ListenFrom(Mark() + kFramesInFlight, seconds);
}
