#pragma once

#include <optional>

#include "framework/core/Array.h"
#include "framework/io/FileName.h"

/// Keeps a damaged file beside itself, so that the next write of it loses nothing: as "NAME.bad",
/// or as the first of "NAME.bad.2" to "NAME.bad.10" that is free. A name that holds the same bytes
/// already will do, as the file may be found damaged again before it is written. `content` is what
/// was read of the file: a copy of it is kept, and without one, or when the copy cannot be written,
/// the file itself is moved. Failures are logged under `tag`. Returns the name it is kept under.
std::optional<QLX::FileName> KeepDamagedFile(const char* tag, const QLX::FileName& path,
                                             const QLX::Array<unsigned char>* content);
