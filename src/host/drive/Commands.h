#pragma once

#include <string_view>

class Driver;

/// Runs one line of a script and prints its "done" or "error" line. A blank line is no command.
void RunCommand(Driver& driver, std::string_view line);
void ReportDone(Driver& driver);
