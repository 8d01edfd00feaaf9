/*
 * Parses a bank held in memory and refuses it as a whole at the first thing that does not fit. A
 * span of unread bytes shrinks as the header, the two tables and the effects' data are taken from
 * its front, and it has to be empty at the end. Headers, records and actions are copied, but sound
 * data stays a view of the caller's bytes.
 */
#include "platform/audio/Bank.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace audio {
namespace {

static_assert(std::endian::native == std::endian::little, "records are copied as they are stored");

/// Moves `count` records from the front of `bytes`.
template <typename Record>
bool Take(std::span<const uint8_t>& bytes, size_t count, std::vector<Record>& records) {
    // Dividing the size instead of multiplying the count cannot overflow, and a false count is
    // refused before anything is allocated. With 30 bytes left, two sound records of 12 bytes fit
    // and a count of 3 fails.
    if (count > bytes.size() / sizeof(Record)) return false;
    records.resize(count);
    if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
    bytes = bytes.subspan(count * sizeof(Record));
    return true;
}

bool IsValidSound(const SoundRecord& sound) {
    if (sound.kind == SoundKind::Effect) return sound.dataSize > 0;
    return sound.kind == SoundKind::Tune && sound.dataSize == 0;
}

}  // namespace

bool IsValidAction(const Action& action) {
    if (action.target > Target::Everything) return false;
    switch (action.verb) {
        case Verb::Play:
        case Verb::Loop:
            // A NaN volume fails both comparisons and is refused too.
            return action.target == Target::Sound && action.volume >= 0 && action.volume <= 1;
        case Verb::Stop:
        case Verb::Pause:
        case Verb::Resume: return true;
        case Verb::Mute:
        case Verb::Unmute: return action.target != Target::Sound;
    }
    // Reached when the byte from the file is none of the verbs.
    return false;
}

std::optional<Bank> ReadBank(std::span<const uint8_t> file) {
    BankHeader header;
    if (file.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, file.data(), sizeof header);
    if (header.magic != BankHeader::kMagic || header.version != BankHeader::kVersion) {
        return std::nullopt;
    }

    std::span<const uint8_t> rest = file.subspan(sizeof header);
    std::vector<SoundRecord> records;
    Bank bank;
    if (!Take(rest, header.soundCount, records) || !Take(rest, header.actionCount, bank.actions) ||
        !std::all_of(bank.actions.begin(), bank.actions.end(), IsValidAction)) {
        return std::nullopt;
    }
    for (const SoundRecord& record : records) {
        if (!IsValidSound(record) || record.dataSize > rest.size()) return std::nullopt;
        bank.sounds.push_back({record.id, record.kind, rest.first(record.dataSize)});
        rest = rest.subspan(record.dataSize);
    }
    if (!rest.empty()) return std::nullopt;
    return bank;
}

}  // namespace audio
