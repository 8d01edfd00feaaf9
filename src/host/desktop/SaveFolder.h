#pragma once

#include <string>

/// A game that could not keep its record would lose all that the player earns in it. False, with
/// the start of one line for the player in `error`, when `folder` cannot be written.
bool CanSaveIn(const std::string& folder, std::string& error);
