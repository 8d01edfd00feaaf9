/*
 * Works through a load script, reporting progress and incomplete entries to the callback, and asks
 * Resources for each named entry. Where that yields nothing, the entry's file is opened and closed
 * instead, looked up in the pack before the loose files.
 */
#include "framework/resources/LoadJob.h"

#include "framework/core/Unicode.h"
#include "framework/io/FilePackStream.h"
#include "framework/io/FileStream.h"
#include "framework/resources/LoadCallback.h"
#include "framework/resources/Resources.h"
#include "platform/engine/Files.h"

namespace QLX {
namespace {

constexpr int kComplete = 100;

void TouchFile(const ResourceParams& entry, FilePackStream* pack) {
    FileStream files;
    FileName name = Narrow(entry.GetParamValue(L"path")).GetString();
    // A missing or closed pack is passed as null, which LocateFile skips.
    IIOStreamCreator* home = LocateFile(pack && pack->IsOpen() ? pack : nullptr, &files, name);
    if (home) home->Close(home->Open(name, IIOStream::ACCESS_READ));
}

}  // namespace

int LoadResourceMain(const LoadJob& job) {
    static const CriticalSection section;
    // Held until the function returns, so a second thread's call waits for the whole script,
    // callbacks included.
    const CriticalSection::BlockLock lock(section);
    DefaultCallback fallback;
    ILoadCallback& callback = job.callback ? *job.callback : fallback;

    const int count = job.script.GetResourceCount();
    if (count == 0) callback.LoadError("LoadResourceMain : empty script");
    for (int i = 0; i < count; ++i) {
        const ResourceParams& entry = job.script.GetParams(i);
        if (entry.GetName().IsEmpty()) {
            callback.LoadError("LoadResourceMain : null resource name");
        } else if (entry.GetType().IsEmpty()) {
            callback.LoadError("LoadResourceMain : null resource type");
        } else {
            const CString<char> text = "Loading " + Narrow(entry.GetName());
            // The share of entries before this one: the third of eight reports 2 * 100 / 8 = 25.
            callback.SetLoadProgress(i * kComplete / count, text.GetString());
            if (!Resources::GetInstance()->Get(entry.GetName().GetString())) {
                TouchFile(entry, job.pack);
            }
        }
    }
    callback.SetLoadProgress(kComplete, "Loading complete");
    return 0;
}

// The first creator that has the file wins. The name becomes the lower-cased full path on success
// and stays as it was when null is returned.
IIOStreamCreator* LocateFile(IIOStreamCreator* first, IIOStreamCreator* second, FileName& name) {
    CString<char> lowerCased = name.GetFullPath();
    lowerCased.MakeLower();
    const FileName fullPath = engine::FullPath(lowerCased.GetString()).c_str();
    for (IIOStreamCreator* creator : {first, second}) {
        if (!creator || !creator->Exists(fullPath)) continue;
        name = fullPath;
        return creator;
    }
    return nullptr;
}

}  // namespace QLX
