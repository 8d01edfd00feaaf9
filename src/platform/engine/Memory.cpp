/*
 * Asks glibc to trim its heap; elsewhere the call does nothing.
 */
#include "platform/engine/Memory.h"

#include <malloc.h>

namespace engine {

void ReleaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
