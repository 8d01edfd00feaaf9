#include "framework/io/Unreadable.h"

#include <algorithm>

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
    if (!IsNew(what)) return;
    // The name may come from a stranger's pack: keep its control characters off the terminal.
    CString<char> name = what;
    std::replace_if(
        name.GetBuffer(), name.GetBuffer() + name.GetLength(),
        [](unsigned char c) { return c < ' ' || c == 0x7F; }, '?');
    engine::Log(engine::LogLevel::Warning, "resources", "cannot read %s: %s", name.GetString(),
                why);
}

}  // namespace QLX
