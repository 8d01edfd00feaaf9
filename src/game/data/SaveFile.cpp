#include "game/data/SaveFile.h"

#include <cerrno>
#include <cstring>

#include "framework/core/CriticalSection.h"
#include "framework/io/DamagedFile.h"
#include "framework/io/FileStream.h"
#include "framework/io/MemoryStream.h"
#include "game/data/SaveState.h"
#include "game/data/WritablePath.h"
#include "platform/engine/Log.h"

using namespace QLX;

namespace {

const CriticalSection gLoadCS;
/// Kept for the host, which may tell the player. Saves and the host's look run on one thread.
CString<char> gSaveFailure;

void LogFailure(const char* what, const FileName& path) {
    engine::Log(engine::LogLevel::Error, "save", "%s %s", what, path.GetFullPath().GetString());
}

/// The next save replaces the file, and with it whatever could not be read, so it is kept aside
/// and said, unless it is kept already: start-up loads twice.
void KeepAsideAndSay(const FileName& path, const Array<unsigned char>* content) {
    const KeptAside kept = KeepDamagedFile(path, content);
    if (kept.result == Keeping::KeptBefore) return;
    LogFailure("could not read all of", path);
    if (kept.result == Keeping::CannotWrite) LogFailure("could not write", kept.name);
    if (kept.result == Keeping::NoFreeName) LogFailure("found no free name to keep", path);
}

/// Reads the record from `file`, which was opened at `path`.
void ReadRecord(IIOStream& file, const FileName& path) {
    Array<unsigned char> bytes;
    const bool read = ReadAll(file, bytes);
    // What came before a failure to read is kept, as in a file that ends there.
    MemoryStream record(bytes.GetData(), bytes.GetCount(), IIOStream::ACCESS_READ);
    const bool whole = SaveState::GetInstance()->Deserialize(record).whole;
    if (!read || !whole) KeepAsideAndSay(path, read ? &bytes : nullptr);
}

}  // namespace

bool SaveGameData() {
    const CriticalSection::BlockLock lock(gLoadCS);
    const FileName path = WritablePath(kSaveName);
    MemoryStream record;
    errno = 0;
    const bool saved =
        SaveState::GetInstance()->Serialize(record).whole && ReplaceFile(path, record.GetBytes());
    if (saved) {
        gSaveFailure = "";
        return true;
    }
    gSaveFailure = errno != 0 ? std::strerror(errno) : "the record could not be put together";
    LogFailure("could not write", path);
    return false;
}

const char* GetSaveFailure() {
    return gSaveFailure.GetString();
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
