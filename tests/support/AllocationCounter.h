#pragma once

#include <cstdint>

/// Counts what this thread allocates, from the counter's construction on. Only the program's own
/// calls of `new`, `malloc`, `calloc` and `realloc` count, not those inside shared libraries such
/// as the GL driver.
class AllocationCounter {
public:
    AllocationCounter();

    int64_t Count() const;

private:
    int64_t m_start;
};
