/*
 * Points the engine at a temporary folder for the length of one test, and fills it with tones made
 * by the sox program and with packs enciphered with the shared key.
 */
#include "services/sound/SoundFixture.h"

#include <cstdlib>
#include <stdexcept>

#include "pack/PackWriter.h"
#include "platform/engine/Files.h"

SoundFixture::SoundFixture() {
    engine::SetAssetsDirectory(m_assets.Path());
}

SoundFixture::~SoundFixture() {
    engine::SetAssetsDirectory("");
}

std::string SoundFixture::Tone(int hertz, const std::string& type) const {
    const std::string name = "tone." + type;
    // The -D option turns off dither noise. A tone has 0.2 x 44100 = 8820 frames, which hold 88
    // whole cycles of 440 Hz.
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
