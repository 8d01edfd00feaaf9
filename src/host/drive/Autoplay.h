#pragma once

#include <optional>
#include <string>

class Driver;

/// Plays the running round, with a perfect tap in each air's last turn, until `airs` more are
/// landed. Returns why it could not.
std::optional<std::string> Autoplay(Driver& driver, int airs);
