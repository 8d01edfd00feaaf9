#include "game/data/SaveFile.h"

#include <algorithm>
#include <span>

#include "framework/core/CriticalSection.h"
#include "framework/io/FileStream.h"
#include "framework/io/MemoryStream.h"
#include "game/data/SaveState.h"
#include "game/data/WritablePath.h"
#include "platform/engine/Log.h"

using namespace QLX;

namespace {

constexpr const char* kSaveName = "vertigan.save";
constexpr const char* kDamagedSaveName = "vertigan.save.bad";
/// Damaged records are kept as "vertigan.save.bad", then ".bad.2" and on to this number.
constexpr int kDamagedSaveNames = 10;

const CriticalSection gLoadCS;

void LogFailure(const char* what, const FileName& path) {
    engine::Log(engine::LogLevel::Error, "save", "%s %s", what, path.GetFullPath().GetString());
}

bool ReadFile(const FileName& path, Array<unsigned char>& bytes) {
    FileStream file;
    return file.OpenRegularFile(path) && ReadAll(file, bytes);
}

/// The name of the `number`th damaged record, counted from 1.
FileName DamagedSavePath(int number) {
    CString<char> name = kDamagedSaveName;
    if (number > 1) name.Format("%s.%d", kDamagedSaveName, number);
    return WritablePath(name.GetString());
}

bool Holds(const FileName& path, std::span<const unsigned char> content) {
    Array<unsigned char> bytes;
    return ReadFile(path, bytes) && std::ranges::equal(bytes, content);
}

/// Whether `kept` is the damaged record at `path`, given its bytes when they could all be read.
bool IsKeptAs(const FileName& kept, const FileName& path, const Array<unsigned char>* content) {
    return content ? Holds(kept, *content) : FileStream::IsSameFile(kept, path);
}

/// The next save replaces the file, and with it whatever could not be read. Each damaged record
/// is kept under the first free name and said, unless it is kept already: start-up loads twice.
void KeepDamagedFile(const FileName& path, const Array<unsigned char>* content) {
    for (int number = 1; number <= kDamagedSaveNames; ++number) {
        const FileName kept = DamagedSavePath(number);
        if (FileStream().Exists(kept)) {
            if (IsKeptAs(kept, path, content)) return;
            continue;
        }
        LogFailure("could not read all of", path);
        // A copy, or a second name for a file that cannot be read, is better than a move, after
        // which the next load would find nothing at all.
        if (content ? ReplaceFile(kept, *content) : FileStream::Link(path, kept)) return;
        if (!FileStream().Rename(path, kept)) LogFailure("could not write", kept);
        return;
    }
    LogFailure("could not read all of", path);
    LogFailure("found no free name to keep", path);
}

/// Reads the record from `file`, which was opened at `path`.
void ReadRecord(IIOStream& file, const FileName& path) {
    Array<unsigned char> bytes;
    const bool read = ReadAll(file, bytes);
    // What came before a failure to read is kept, as in a file that ends there.
    MemoryStream record(bytes.GetData(), bytes.GetCount(), IIOStream::ACCESS_READ);
    const bool whole = SaveState::GetInstance()->Deserialize(record).whole;
    if (!read || !whole) KeepDamagedFile(path, read ? &bytes : nullptr);
}

}  // namespace

bool SaveGameData() {
    const CriticalSection::BlockLock lock(gLoadCS);
    const FileName path = WritablePath(kSaveName);
    MemoryStream record;
    const bool saved =
        SaveState::GetInstance()->Serialize(record).whole && ReplaceFile(path, record.GetBytes());
    if (!saved) LogFailure("could not write", path);
    return saved;
}

void LoadGameData() {
    const CriticalSection::BlockLock lock(gLoadCS);
    SaveState::GetInstance()->Initialize();
    const FileName path = WritablePath(kSaveName);
    if (!FileStream().Exists(path)) return;

    FileStream file;
    file.OpenRegularFile(path);  // Anything else stays closed, and so reads as damaged.
    ReadRecord(file, path);
}

void LoadGameDataFrom(IIOStream& file) {
    const CriticalSection::BlockLock lock(gLoadCS);
    SaveState::GetInstance()->Initialize();
    ReadRecord(file, WritablePath(kSaveName));
}
