/*
 * Collects sounds, actions and effect data, and joins them into one bank: header, sound records,
 * action records, then the data.
 */
#include "bank/BankWriter.h"

#include <stdexcept>

using namespace audio;

namespace {

template <typename Record>
void Append(std::string& file, const Record& record) {
    // Copies the record's bytes as they lie in memory, so a record must hold plain values and no
    // pointers.
    file.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

void BankWriter::AddEffect(SoundId id, std::string_view file) {
    // Comes first because it throws on a repeated id, before any data is added. The record gets a
    // size but no position, so data must follow in the order of the records.
    AddSound({id, SoundKind::Effect, static_cast<uint32_t>(file.size())});
    m_data += file;
}

void BankWriter::AddTune(SoundId id) {
    AddSound({id, SoundKind::Tune});
}

void BankWriter::AddSound(const SoundRecord& sound) {
    for (const SoundRecord& known : m_sounds) {
        if (known.id != sound.id) continue;
        throw std::invalid_argument("two sounds have the id " + std::to_string(sound.id));
    }
    m_sounds.push_back(sound);
}

std::string BankWriter::Serialize() const {
    std::string file;
    Append(file, BankHeader{.soundCount = static_cast<uint32_t>(m_sounds.size()),
                            .actionCount = static_cast<uint32_t>(m_actions.size())});
    for (const SoundRecord& sound : m_sounds) Append(file, sound);
    for (const Action& action : m_actions) Append(file, action);
    file += m_data;

    // Reads the finished bytes back, so that a bank which ReadBank refuses is not returned.
    if (!ReadBank({reinterpret_cast<const uint8_t*>(file.data()), file.size()})) {
        throw std::invalid_argument("a bank has an empty effect or an impossible action");
    }
    return file;
}
