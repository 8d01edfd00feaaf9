/*
 * Connects libFuzzer's entry point to the fuzzer's own function; a broken promise aborts, which
 * libFuzzer reports as a crash.
 */
#include "fuzz/Harness.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

void Require(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
