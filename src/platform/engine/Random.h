#pragma once

#include <cstdint>

namespace engine {

/// The next output of the process's shared MT19937. Any thread may call it.
uint32_t NextRandom();

/// Restarts the sequence. A generator that nobody seeded is seeded by the operating system.
void SeedRandom(uint32_t seed);

}  // namespace engine
