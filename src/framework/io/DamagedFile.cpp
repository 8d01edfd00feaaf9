#include "framework/io/DamagedFile.h"

#include <algorithm>

#include "framework/core/CString.h"
#include "framework/io/FileStream.h"

namespace QLX {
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
    return file.OpenRegularFile(path) && ReadAll(file, bytes) && std::ranges::equal(bytes, content);
}

/// Whether `kept` is the damaged file at `path`, given its bytes when they could all be read.
bool IsKeptAs(const FileName& kept, const FileName& path, const Array<unsigned char>* content) {
    return content ? Holds(kept, *content) : FileStream::IsSameFile(kept, path);
}

/// A copy, or a second name for a file that cannot be read, is better than a move, after which
/// the next read would find nothing at all.
bool Keep(const FileName& path, const FileName& kept, const Array<unsigned char>* content) {
    if (content ? ReplaceFile(kept, *content) : FileStream::Link(path, kept)) return true;
    return FileStream().Rename(path, kept);
}

}  // namespace

KeptAside KeepDamagedFile(const FileName& path, const Array<unsigned char>* content) {
    for (int number = 1; number <= kDamagedNames; ++number) {
        const FileName kept = DamagedPath(path, number);
        if (!FileStream().Exists(kept)) {
            return {Keep(path, kept, content) ? Keeping::Kept : Keeping::CannotWrite, kept};
        }
        if (IsKeptAs(kept, path, content)) return {Keeping::KeptBefore, kept};
    }
    return {Keeping::NoFreeName, path};
}

}  // namespace QLX
