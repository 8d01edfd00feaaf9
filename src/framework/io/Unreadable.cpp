#include "framework/io/Unreadable.h"

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "framework/core/CriticalSection.h"
#include "platform/engine/Log.h"

namespace QLX {
namespace {

struct Said {
    CriticalSection lock;
    Array<CString<char>> names;  ///< Few, as a healthy game says nothing.
};

/// Never destroyed: the sound thread may still read the pack while the program ends.
Said& GetSaid() {
    static auto* const said = new Said;
    return *said;
}

/// True only for the first call with this name.
bool IsNew(const char* what) {
    Said& said = GetSaid();
    const CriticalSection::BlockLock lock(said.lock);
    const CString<char> name = what;
    if (said.names.IndexOf(name) >= 0) return false;
    said.names.Push(name);
    return true;
}

}  // namespace

void ReportUnreadable(const char* what, const char* why) {
    if (IsNew(what))
        engine::Log(engine::LogLevel::Warning, "resources", "cannot read %s: %s", what, why);
}

}  // namespace QLX
