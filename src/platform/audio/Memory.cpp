/*
 * Hands out a limited number of pools, each on one block from the hooks given to `Initialize`. A
 * block carries its own release hook, so a pool may be destroyed after `Terminate` has cleared the
 * settings.
 */
#include "platform/audio/Memory.h"

namespace audio::memory {
namespace {

Settings g_settings;
int g_poolCount = 0;

using Block = std::unique_ptr<void, void (*)(void*)>;

class BlockPool final : public std::pmr::monotonic_buffer_resource {
public:
    BlockPool(Block block, size_t size)
        : monotonic_buffer_resource(block.get(), size), m_block(std::move(block)) {
        ++g_poolCount;
    }
    ~BlockPool() override { --g_poolCount; }

private:
    Block m_block;
};

}  // namespace

bool Initialize(const Settings& settings) {
    if (IsInitialized() || !settings.allocate || !settings.release) return false;
    g_settings = settings;
    return true;
}

bool IsInitialized() {
    return g_settings.allocate != nullptr;
}

void Terminate() {
    g_settings = {};
}

Pool CreatePool(size_t size) {
    // While the manager is down `maxPools` is 0, so this also keeps the null hook below from being
    // called.
    if (g_poolCount >= g_settings.maxPools) return nullptr;
    Block block(g_settings.allocate(size), g_settings.release);
    return block ? std::make_unique<BlockPool>(std::move(block), size) : nullptr;
}

}  // namespace audio::memory
