#pragma once

#include <chrono>

/// The time that the program has spent inside GL so far. Only the functions listed in GlTime.cpp
/// count, so one that is missing there makes the game look slower, never faster.
std::chrono::nanoseconds GetTimeInGl();
