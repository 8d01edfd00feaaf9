#pragma once

#include <optional>
#include <string>

class Driver;
class TrickPilot;

/// One frame of the running round, after a tap if the pilot or the tutorial overlay wants one.
void PlayFrame(Driver& driver, TrickPilot& pilot);

/// Plays the running round, with a perfect tap in each air's last turn, until `airs` more are
/// landed. Returns why it could not.
std::optional<std::string> Autoplay(Driver& driver, int airs);

/// Plays the running round until that challenge of its location, counted from 0, is complete.
/// Returns why it could not.
std::optional<std::string> AttemptChallenge(Driver& driver, int index);
