// The save file is a row of blocks, each a `DataBlock` followed by its elements.

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstring>
#include <span>

#include "framework/io/IIOStream.h"
#include "game/data/SaveState.h"

using namespace QLX;

namespace {

using DataBlock = SaveState::DataBlock;
using BlockType = DataBlock::Type;

static_assert(std::endian::native == std::endian::little, "records are written as they lie");
// The header goes to the file straight from memory, so its size is part of the format: four 4-byte
// fields and 16 reserved bytes.
static_assert(sizeof(DataBlock) == 32);

constexpr int32_t kFormatVersion = 2;

struct FormatRecord {
    int32_t version = 0;
    std::array<int32_t, 3> reserved{};
};
static_assert(sizeof(FormatRecord) == 16);

// Counts the block types by the last enumerator. A type added after `Locations` would fall outside
// the set of blocks read unless this line follows it.
constexpr size_t kBlockTypes = static_cast<size_t>(BlockType::Locations) + 1;
constexpr uint32_t kMaxListCount = SaveState::kMaxIndex + 1;

constexpr uint32_t kFirstBlockVersion = 256;
/// The hero is chosen apart from the location.
constexpr uint32_t kUserVersionWithHeroes = 257;
/// Cash is spent; before, owning enough of it opened a location and its hero.
constexpr uint32_t kUserVersionWithPrices = 258;

// Writes the header and then the elements, so three heroes take 32 + 12 = 44 bytes. A short write
// clears `whole` for good, though the blocks after it are still attempted.
template <typename T>
void WriteBlock(IIOStream& stream, BlockType type, std::span<const T> elements,
                SaveState::Transfer& transfer) {
    const DataBlock header{
        .type = type,
        .version = type == BlockType::User ? kUserVersionWithPrices : kFirstBlockVersion,
        .elementSize = sizeof(T),
        .count = static_cast<uint32_t>(elements.size())};
    int written = SaveState::WriteDataHeader(stream, header);
    // An empty list still leaves its header in the file, which the reader needs to count the block
    // as present.
    if (!elements.empty()) written += stream.Write(elements.data(), elements.size_bytes());

    transfer.bytes += written;
    transfer.whole &= written == static_cast<int>(sizeof header + elements.size_bytes());
}

void SeparateHeroFromLocation(UserData& user) {
    user.heroIndex = user.locationIndex;
    user.trickTutorialsCompleted = 0;
    user.ratePopupCount = 0;
    user.nextRatePopupTime = 0;
}

/// Leaves the player what their cash had opened, and charges them for the dearest of it.
void SpendCashOnUnlocks(UserData& user, SaveState& state) {
    constexpr std::array kThresholds{0,     1000,  5000,  10000, 20000, 30000,
                                     40000, 50000, 60000, 70000, 80000, 100000};
    constexpr uint32_t kFirstMenuAdTime = 60;
    constexpr uint32_t kFirstRatePopupTime = 720;

    // Cash of 12000 reaches the thresholds 0, 1000, 5000 and 10000, so indices 0 to 3 are
    // unlocked, `last` is 3 and 2000 is left. Cash below 1000 opens nothing beyond index 0 and
    // costs nothing.
    int last = 0;
    for (int i = 0; i < std::ssize(kThresholds) && user.cash >= kThresholds[i]; ++i) {
        state.UnlockHero(i);
        state.UnlockLocation(i);
        last = i;
    }
    if (last > 0) user.newHeroCount = 1;
    user.cash -= kThresholds[last];
    user.nextMenuAdTime = kFirstMenuAdTime;
    user.nextRatePopupTime = kFirstRatePopupTime;
}

}  // namespace

/// Every `Read...` returns whether reading can go on.
class SaveState::Reader {
public:
    Reader(SaveState& state, IIOStream& stream) : m_state(state), m_stream(stream) {}

    // Takes blocks in whatever order they come and stops at the first that cannot be read in full.
    // What was stored before that point stays in the state, except after a wrong format, which
    // resets it.
    Transfer ReadBlocks() {
        bool whole = true;
        while (whole && !m_stream.IsEndOfStream()) whole = ReadBlock();
        // The game writes every block into every record, so one that lacks a block is damaged.
        return {m_bytes, whole && m_blocksRead.all()};
    }

private:
    bool ReadBlock() {
        DataBlock block;
        const int headerBytes = ReadDataHeader(m_stream, block);
        m_bytes += headerBytes;
        // A header cut short may hold a mix of read and default fields, so none of them is used.
        if (headerBytes != sizeof block) return false;

        const auto type = static_cast<size_t>(block.type);
        // The type comes from the file and may be any number; `set` throws for a position outside
        // the bitset, hence the check.
        if (type < kBlockTypes) m_blocksRead.set(type);
        switch (block.type) {
            case BlockType::Format: return ReadFormat(block.elementSize);
            case BlockType::User: return ReadUser(block.version);
            case BlockType::Stats: return ReadRecord(m_state.m_stats);
            case BlockType::Challenges: return ReadList(m_state.m_challenges, block.count);
            case BlockType::Heroes: return ReadList(m_state.m_heroes, block.count);
            case BlockType::Timers: return ReadTimers(block.count);
            case BlockType::Locations: return ReadList(m_state.m_locations, block.count);
        }
        return false;
    }

    // The size in the file may differ from `FormatRecord`. With 20 bytes, 16 are read and 4 are
    // skipped; with fewer than 16, the fields that are not reached stay 0.
    bool ReadFormat(uint32_t size) {
        FormatRecord format;
        const uint32_t unread = size - ReadBytes(&format, std::min<uint32_t>(size, sizeof format));
        if (format.version != kFormatVersion) {
            // Blocks may have been read before this one, and what they stored is dropped along
            // with the foreign format.
            m_state.Reset();
            return false;
        }
        // `BytesLeft` fits an int, so this check also keeps the cast below from overflowing.
        if (unread > BytesLeft()) return false;
        m_stream.Seek(static_cast<int>(unread), IIOStream::SEEK_CURRENT);
        return true;
    }

    // Brings an older record up to date one step at a time: version 256 passes through both steps,
    // 257 through the second only, and 258 stays as read. A record cut short is upgraded too, and
    // still reported as not whole.
    bool ReadUser(uint32_t version) {
        const bool whole = ReadRecord(m_state.m_user);
        m_state.EditUserData([&](UserData& user) {
            if (version == kFirstBlockVersion) {
                SeparateHeroFromLocation(user);
                version = kUserVersionWithHeroes;
            }
            if (version == kUserVersionWithHeroes) SpendCashOnUnlocks(user, m_state);
        });
        return whole;
    }

    /// The words that are not all there keep their defaults.
    template <typename T>
    bool ReadRecord(CipherData<T>& record) {
        std::array<unsigned char, sizeof(T)> bytes{};
        const uint32_t count = ReadBytes(bytes.data(), bytes.size());

        // Starts from an enciphered default record and lays the stored words over it. If 10 bytes
        // are there, 8 are copied, because a word made half of stored and half of default bytes
        // would not decipher to either value.
        T enciphered = CipherData<T>().GetEnciphered();
        std::memcpy(static_cast<void*>(&enciphered), bytes.data(), count - count % sizeof(int32_t));
        record.SetEnciphered(enciphered);
        return count == sizeof(T);
    }

    /// The bytes that are there are read into the entries, and the entries that are not there
    /// read as 0, unless the count is past any index that a record holds: then it is damage, and
    /// only the entries that are there, even in part, are taken.
    template <typename T>
    bool ReadList(Array<T>& list, uint32_t count) {
        // The product needs 64 bits: a damaged count of 2^29 with 8-byte timers is 2^32 bytes,
        // which would wrap to 0 in 32 bits.
        const uint64_t size = uint64_t{count} * sizeof(T);
        const auto there = static_cast<uint32_t>(std::min<uint64_t>(size, BytesLeft()));
        // Takes 4-byte entries with 10 bytes left: a count of 20 gives 20 entries, while a count
        // of 1500 is past the limit and gives (10 + 3) / 4 = 3. Either way the list has room for
        // every byte that is read.
        const uint32_t entries =
            count <= kMaxListCount ? count : (there + sizeof(T) - 1) / sizeof(T);
        // The list may grow but not shrink. A file with three timers thus leaves all eight slots,
        // which `SetTimer` and `GetTime` index unchecked.
        list.Resize(std::max(list.GetCount(), static_cast<int>(entries)));
        return ReadBytes(list.GetData(), there) == size;
    }

    bool ReadTimers(uint32_t count) {
        const bool whole = ReadList(m_state.m_timers, count);
        // A NaN or an infinity would survive every later `AddTime`, so such a timer starts again
        // from 0.
        for (double& timer : m_state.m_timers) {
            if (!std::isfinite(timer)) timer = 0;
        }
        return whole;
    }

    // A negative result from the stream counts as no bytes, so callers need only compare the count
    // with what they asked for.
    uint32_t ReadBytes(void* buffer, uint32_t count) {
        const int read = count > 0 ? std::max(m_stream.Read(buffer, count), 0) : 0;
        m_bytes += read;
        return read;
    }

    uint32_t BytesLeft() const { return std::max(m_stream.GetSize() - m_stream.GetOffset(), 0); }

    SaveState& m_state;
    IIOStream& m_stream;
    int m_bytes = 0;
    std::bitset<kBlockTypes> m_blocksRead;
};

int SaveState::WriteDataHeader(IIOStream& stream, const DataBlock& block) {
    return stream.Write(&block, sizeof block);
}

int SaveState::ReadDataHeader(IIOStream& stream, DataBlock& block) {
    return stream.Read(&block, sizeof block);
}

// The format goes first, so that a reader which expects another one stops before it takes in
// anything else. User and stats are written as they are enciphered in memory, and the round's
// record is left out.
SaveState::Transfer SaveState::Serialize(IIOStream& stream) const {
    const FormatRecord format{.version = kFormatVersion};
    Transfer transfer;
    WriteBlock<FormatRecord>(stream, BlockType::Format, {&format, 1}, transfer);
    WriteBlock<UserData>(stream, BlockType::User, {&m_user.GetEnciphered(), 1}, transfer);
    WriteBlock<StatData>(stream, BlockType::Stats, {&m_stats.GetEnciphered(), 1}, transfer);
    WriteBlock<Location>(stream, BlockType::Locations, m_locations, transfer);
    WriteBlock<Hero>(stream, BlockType::Heroes, m_heroes, transfer);
    WriteBlock<Challenge>(stream, BlockType::Challenges, m_challenges, transfer);
    WriteBlock<double>(stream, BlockType::Timers, m_timers, transfer);
    return transfer;
}

// Clearing comes first because lists only grow while reading, and old entries would show through a
// shorter or missing block. The free content is opened last, so it is open whatever the file says.
// User and stats are not cleared here; `LoadGameData` resets them beforehand.
SaveState::Transfer SaveState::Deserialize(IIOStream& stream) {
    ClearProgress();
    const Transfer transfer = Reader(*this, stream).ReadBlocks();
    UnlockFreeContent();
    return transfer;
}
