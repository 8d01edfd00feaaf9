#pragma once

#include "framework/resources/ResourceScript.h"

namespace QLX {

class FileName;
class FilePackStream;
class IIOStreamCreator;
class ILoadCallback;

/// Either pointer may be null.
struct LoadJob {
    ILoadCallback* callback = nullptr;
    ResourceScript script;
    FilePackStream* pack = nullptr;
};

/// A dry run of loading: it reports progress and the entries that lack a name or a type, and opens
/// the files of the others, but makes no resource. Always returns 0, as a thread's result.
int LoadResourceMain(const LoadJob& job);

/// The first creator that has the file, or null; either may be null. On success `name` becomes
/// the full, lower-cased path.
IIOStreamCreator* LocateFile(IIOStreamCreator* first, IIOStreamCreator* second, FileName& name);

}  // namespace QLX
