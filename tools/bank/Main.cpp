/*
 * Command-line front end of the bank compiler: it loads the table and the sound files, has them
 * compiled and writes the results into the given folder. Errors travel up as exceptions to `main`,
 * which prints the message and returns 1.
 */
#include <iostream>
#include <span>

#include "bake/Files.h"
#include "bank/EventTable.h"

using namespace bake;

namespace {

/// A sound is known by its file's title, and is a tune if it lies in a folder "tunes".
RenderedSound ReadSound(const fs::path& file) {
    // Just the innermost folder counts: "tunes/a.ogg" is a tune, but "tunes/old/a.ogg" is an
    // effect.
    const bool tune = file.parent_path().filename() == "tunes";
    return {file.stem(), tune ? audio::SoundKind::Tune : audio::SoundKind::Effect, ReadFile(file)};
}

void Compile(const fs::path& table, const fs::path& folder, std::span<char*> soundFiles) {
    std::vector<RenderedSound> sounds;
    for (const char* file : soundFiles) sounds.push_back(ReadSound(file));
    try {
        // Compiling ends before the first file is written, so a wrong table leaves the folder as
        // it was.
        for (const auto& [name, bytes] : CompileEventTable(ReadFile(table), sounds)) {
            WriteFile(folder / name, bytes);
        }
    } catch (const std::invalid_argument& error) {
        throw Error(table, error.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::invalid_argument("usage: vertigan-bank TABLE FOLDER SOUND.ogg...");
        Compile(argv[1], argv[2], {argv + 3, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "vertigan-bank: " << error.what() << '\n';
        return 1;
    }
}
