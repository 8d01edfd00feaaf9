#pragma once

namespace QLX {

/// Says on standard error, as a warning of the engine's log, that `what` cannot be read and why:
/// once for each `what`, however often it is tried. Any thread may call it.
void ReportUnreadable(const char* what, const char* why);

}  // namespace QLX
