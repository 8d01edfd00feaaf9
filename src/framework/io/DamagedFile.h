#pragma once

#include "framework/core/Array.h"
#include "framework/io/FileName.h"

namespace QLX {

enum class Keeping {
    Kept,         ///< kept under `KeptAside::name` by this call
    KeptBefore,   ///< `KeptAside::name` held it already
    CannotWrite,  ///< `KeptAside::name` was free, but nothing could be written there
    NoFreeName,   ///< all the names are taken by other files
};

struct KeptAside {
    Keeping result = Keeping::NoFreeName;
    FileName name;
};

/// Keeps a damaged file beside itself, so that the next write of it loses nothing: as "NAME.bad",
/// or as the first of "NAME.bad.2" to "NAME.bad.10" that is free. A name that holds it already will
/// do, as the file may be found damaged again before it is written. `content` is what was read of
/// the file when all of it could be read: a copy of it is kept. A file that could not be read is
/// kept as a second name of itself, and moved when it cannot be linked (a folder).
KeptAside KeepDamagedFile(const FileName& path, const Array<unsigned char>* content);

}  // namespace QLX
