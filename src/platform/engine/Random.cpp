/*
 * One lazily created generator serves all callers, and a mutex covers both drawing from it and
 * reseeding, since either changes its state.
 */
#include "platform/engine/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex g_mutex;

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

}  // namespace

uint32_t NextRandom() {
    const std::scoped_lock lock(g_mutex);
    return static_cast<uint32_t>(Generator()());
}

void SeedRandom(uint32_t seed) {
    const std::scoped_lock lock(g_mutex);
    Generator().seed(seed);
}

}  // namespace engine
