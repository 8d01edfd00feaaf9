/*
 * Holds the loaded banks in the order of loading and finds banks, events and sounds by searching
 * through them. A load reads the whole file, parses it, and then makes a clip of each sound or
 * merely checks its media. The bank joins the list only after all of this has succeeded, so a
 * failed load changes nothing. The file's bytes can go when the load ends, because the clips and
 * actions no longer point into them.
 */
#include "platform/audio/Library.h"

#include <algorithm>

#include "platform/audio/Media.h"
#include "platform/audio/StreamFile.h"
#include "platform/engine/Log.h"

namespace audio {
namespace {

constexpr int64_t kMaxBankSize = int64_t{256} << 20;
/// Enough of a tune's stream to tell how it begins.
constexpr int64_t kStreamHeadSize = 64;
constexpr const char* kDamagedSound = "has a missing or damaged sound";

std::optional<std::vector<uint8_t>> ReadBankFile(BankId id) {
    const std::unique_ptr<StreamFile> file = StreamFile::Open(id, Codec::Bank);
    // The size is checked before it becomes the length of a vector, where a negative one would
    // turn into a huge number.
    if (!file || file->Size() < 0 || file->Size() > kMaxBankSize) return std::nullopt;
    std::vector<uint8_t> bytes(file->Size());
    if (!file->Read(bytes)) return std::nullopt;
    return bytes;
}

/// What can be told of a sound without a mixer to decode it: that its media is there and begins
/// as media does. So a damaged bank stops a game that is not heard as well as one that is.
bool IsAtHand(const BankSound& sound) {
    if (sound.kind == SoundKind::Effect) return IsPlausibleMedia(sound.data);
    const std::unique_ptr<StreamFile> stream = StreamFile::Open(sound.id, Codec::Vorbis);
    if (!stream || stream->Size() < 0) return false;
    // A shorter stream is read whole. The last field that the Vorbis check looks at ends at byte
    // 44, so 64 bytes are enough.
    std::vector<uint8_t> head(std::min(stream->Size(), kStreamHeadSize));
    return stream->Read(head) && IsPlausibleMedia(head);
}

bool AddClip(const BankSound& sound, std::vector<Clip>& clips) {
    std::optional<Clip> clip = Clip::Load(sound);
    if (clip) clips.push_back(std::move(*clip));
    return clip.has_value();
}

Status Refuse(BankId id, const char* reason) {
    engine::Log(engine::LogLevel::Warning, "audio", "bank %u %s", id, reason);
    return Status::Failure;
}

}  // namespace

Status Library::Load(BankId id, bool withMedia) {
    // Loads are not counted: a second one does nothing, and a single `Unload` removes the bank.
    if (Find(id)) return Status::Success;

    const std::optional<std::vector<uint8_t>> file = ReadBankFile(id);
    if (!file) return Refuse(id, "cannot be read");
    std::optional<Bank> bank = ReadBank(*file);
    if (!bank) return Refuse(id, "is damaged");

    Entry entry{id, std::move(bank->actions)};
    for (const BankSound& sound : bank->sounds) {
        const bool found = withMedia ? AddClip(sound, entry.clips) : IsAtHand(sound);
        // The clips made so far belong to `entry` and are freed with it.
        if (!found) return Refuse(id, kDamagedSound);
    }
    m_banks.push_back(std::move(entry));
    return Status::Success;
}

Status Library::Unload(BankId id) {
    // Erasing an entry frees its clips, so pointers from `FindClip` and spans from `ClipsOf` must
    // not be used afterwards, and no voice may still be playing them.
    const size_t erased = std::erase_if(m_banks, [&](const Entry& bank) { return bank.id == id; });
    return erased > 0 ? Status::Success : Status::Failure;
}

std::span<const Clip> Library::ClipsOf(BankId id) const {
    const Entry* bank = Find(id);
    return bank ? bank->clips : std::span<const Clip>();
}

bool Library::HasEvent(EventId event) const {
    bool found = false;
    ForEachAction(event, [&](const Action&) { found = true; });
    return found;
}

const Clip* Library::FindClip(SoundId sound) const {
    for (const Entry& bank : m_banks) {
        for (const Clip& clip : bank.clips) {
            // When several banks hold the same sound id, the one loaded first wins.
            if (clip.id == sound) return &clip;
        }
    }
    return nullptr;
}

const Library::Entry* Library::Find(BankId id) const {
    const auto found = std::find_if(m_banks.begin(), m_banks.end(),
                                    [&](const Entry& bank) { return bank.id == id; });
    return found == m_banks.end() ? nullptr : &*found;
}

}  // namespace audio
