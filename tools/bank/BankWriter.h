#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Bank.h"

/// Puts a sound bank together, in the format that `platform/audio/Bank.h` describes.
class BankWriter {
public:
    /// `file` is a whole WAV or Ogg Vorbis file.
    void AddEffect(audio::SoundId id, std::string_view file);
    /// The tune's Ogg Vorbis file goes beside the bank, under `TuneFileName`.
    void AddTune(audio::SoundId id);
    void AddAction(const audio::Action& action) { m_actions.push_back(action); }

    /// The bank's file. Throws `std::invalid_argument` for one that the game would refuse.
    std::string Serialize() const;

    static std::string BankFileName(audio::BankId id) { return std::to_string(id) + ".bnk"; }
    static std::string TuneFileName(audio::SoundId id) { return std::to_string(id) + ".wem"; }

private:
    void AddSound(const audio::SoundRecord& sound);

    std::vector<audio::SoundRecord> m_sounds;
    std::vector<audio::Action> m_actions;
    std::string m_data;
};
