#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace pack {

/// Runs vertigan-pack on the arguments that follow the program's name, and returns its exit status.
/// A failure is one line on `errors`.
int Run(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors);

}  // namespace pack
