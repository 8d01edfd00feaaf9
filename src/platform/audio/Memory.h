#pragma once

#include <cstddef>
#include <memory>
#include <memory_resource>

/// The sound engine keeps its working tables in pools that it takes from the game at start-up, so
/// that nothing touches the heap while sounds are posted and played.
namespace audio::memory {

struct Settings {
    int maxPools = 0;
    void* (*allocate)(size_t size) = nullptr;
    void (*release)(void* block) = nullptr;
};

/// Fails without both hooks, and when the manager is up already.
bool Initialize(const Settings& settings);
bool IsInitialized();
void Terminate();

/// A block that is handed out front to back and overflows to the heap.
using Pool = std::unique_ptr<std::pmr::memory_resource>;
/// Null when the manager is down, out of pools or out of memory.
Pool CreatePool(size_t size);

}  // namespace audio::memory
