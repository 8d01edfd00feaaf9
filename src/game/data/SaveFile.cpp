#include "game/data/SaveFile.h"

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

const CriticalSection gLoadCS;

void LogFailure(const char* what, const FileName& path) {
    engine::Log(engine::LogLevel::Error, "save", "%s %s", what, path.GetFullPath().GetString());
}

bool ReadFile(const FileName& path, Array<unsigned char>& bytes) {
    FileStream file;
    return file.Open(path, IIOStream::ACCESS_READ) && ReadAll(file, bytes);
}

/// The next save replaces the file, and with it whatever could not be read.
void KeepDamagedFile(const FileName& path, const Array<unsigned char>* content) {
    LogFailure("could not read all of", path);
    // A copy is better than a move, after which the next load would find nothing at all.
    const FileName kept = WritablePath(kDamagedSaveName);
    if (content && ReplaceFile(kept, *content)) return;
    if (!FileStream().Rename(path, kept)) LogFailure("could not write", kept);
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
    SaveState& state = *SaveState::GetInstance();
    state.Initialize();

    const FileName path = WritablePath(kSaveName);
    if (!FileStream().Exists(path)) return;

    Array<unsigned char> bytes;
    const bool read = ReadFile(path, bytes);
    MemoryStream record(bytes.GetData(), bytes.GetCount(), IIOStream::ACCESS_READ);
    if (!read || !state.Deserialize(record).whole) KeepDamagedFile(path, read ? &bytes : nullptr);
}
