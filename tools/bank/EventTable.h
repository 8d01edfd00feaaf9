#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/Bank.h"

struct RenderedSound {
    std::string name;
    audio::SoundKind kind = audio::SoundKind::Effect;
    std::string file;  ///< The bytes of a whole Ogg Vorbis file.
};

/// Turns a table of events, as `content/sound/events.txt` describes it, into the two banks and the
/// tunes' streams, by file name. Actions on single sounds go into the main bank with the sounds,
/// and the others into the first. Throws `std::invalid_argument` for a wrong line, which it names,
/// and for a sound that nothing plays.
std::map<std::string, std::string> CompileEventTable(const std::string& table,
                                                     const std::vector<RenderedSound>& sounds);
