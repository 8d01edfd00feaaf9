#pragma once

#include "framework/io/FileName.h"
#include "platform/engine/Files.h"

/// The file of that name in the directory where the game may write.
inline QLX::FileName WritablePath(const char* name) {
    QLX::FileName path;
    path.SetDirectory(engine::WritableDirectory().c_str());
    path.SetFileName(name);
    return path;
}
