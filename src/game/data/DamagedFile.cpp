/*
 * Puts the bytes of a damaged file under a free name beside it, by copying when the caller has
 * them and by renaming otherwise. KeepDamagedFile tries the numbers in order, with DamagedPath
 * building each name and Holds comparing one that is taken. Only the first free name is written
 * to, so a failure there ends the search.
 */
#include "game/data/DamagedFile.h"

#include <algorithm>

#include "framework/core/CString.h"
#include "framework/io/FileStream.h"
#include "platform/engine/Log.h"

using namespace QLX;

namespace {

constexpr int kDamagedNames = 10;

/// The name of the `number`th damaged copy of `path`, counted from 1.
FileName DamagedPath(const FileName& path, int number) {
    const CString<char> first = path.GetFileName() + ".bad";
    CString<char> name = first;
    if (number > 1) name.Format("%s.%d", first.GetString(), number);
    FileName kept = path;
    kept.SetFileName(name.GetString());
    return kept;
}

bool Holds(const FileName& path, const Array<unsigned char>& content) {
    FileStream file;
    Array<unsigned char> bytes;
    // A file that cannot be read counts as different, so its name is passed over.
    return file.OpenRegularFile(path) && ReadAll(file, bytes) && std::ranges::equal(bytes, content);
}

void LogFailure(const char* tag, const char* what, const FileName& path) {
    engine::Log(engine::LogLevel::Error, tag, "%s %s", what, path.GetFullPath().GetString());
}

}  // namespace

std::optional<FileName> KeepDamagedFile(const char* tag, const FileName& path,
                                        const Array<unsigned char>* content) {
    for (int number = 1; number <= kDamagedNames; ++number) {
        const FileName kept = DamagedPath(path, number);
        if (FileStream().Exists(kept)) {
            // Without content there is nothing to compare, so every taken name is skipped.
            if (content && Holds(kept, *content)) return kept;
            continue;
        }
        // A copy is better than a move, after which the next load would find nothing at all.
        if (content && ReplaceFile(kept, *content)) return kept;
        if (FileStream().Rename(path, kept)) return kept;
        LogFailure(tag, "could not write", kept);
        return std::nullopt;
    }
    LogFailure(tag, "found no free name to keep", path);
    return std::nullopt;
}
