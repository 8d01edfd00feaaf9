#include "support/AllocationCounter.h"

#include <cstddef>
#include <new>

namespace {

thread_local int64_t g_allocations = 0;

}  // namespace

// The linker's --wrap (see tests/CMakeLists.txt) sends the program's calls of `symbol` here. The
// allocator itself is not replaced, so the sanitizers still see every block.
#define COUNT_CALLS(symbol, parameters, arguments) \
    extern "C" void* __real_##symbol parameters;   \
    extern "C" void* __wrap_##symbol parameters {  \
        ++g_allocations;                           \
        return __real_##symbol arguments;          \
    }

COUNT_CALLS(malloc, (size_t size), (size))
COUNT_CALLS(calloc, (size_t count, size_t size), (count, size))
COUNT_CALLS(realloc, (void* block, size_t size), (block, size))
// `operator new` and `operator new[]`, throwing and not, by their mangled names.
COUNT_CALLS(_Znwm, (size_t size), (size))
COUNT_CALLS(_Znam, (size_t size), (size))
COUNT_CALLS(_ZnwmRKSt9nothrow_t, (size_t size, const std::nothrow_t& tag), (size, tag))
COUNT_CALLS(_ZnamRKSt9nothrow_t, (size_t size, const std::nothrow_t& tag), (size, tag))

AllocationCounter::AllocationCounter() : m_start(g_allocations) {}

int64_t AllocationCounter::Count() const {
    return g_allocations - m_start;
}
