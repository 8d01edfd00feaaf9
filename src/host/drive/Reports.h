#pragma once

#include <string>

class Driver;

/// From now on, prints a line for every sound, analytics event, score and acting Java call.
void ReportPlatformCalls(Driver& driver);

/// Prints what a player could see: the screen, the record, and the buttons that take a touch.
void ReportState(Driver& driver);

/// Ends the run with status 1: an error line in place of the command's "done", and the reason on
/// standard error.
[[noreturn]] void AbandonRun(const std::string& reason);
