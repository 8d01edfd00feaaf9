#pragma once

namespace engine {

/// Gives the system back the memory that the process has freed. Decoding pictures leaves holes of
/// their size in the heap, which would otherwise stay resident.
void ReleaseFreeMemory();

}  // namespace engine
