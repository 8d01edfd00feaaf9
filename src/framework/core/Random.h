#pragma once

#include <array>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/IRNG.h"

namespace QLX {

/// The Mersenne Twister MT19937. Until it is given a key it draws as if that were 0.
class RNGTwister final : public IRNG {
public:
    RNGTwister() { SetupTable(); }

    void SetKey(uint32_t key) override { SetKey(&key, 1); }
    /// A key of one word seeds as `SetKey(uint32_t)` does.
    void SetKey(const uint32_t* keys, uint32_t count) override;
    uint32_t GetKeyLength() const override;
    uint32_t GetKey() const override;
    void GetKey(uint32_t* out) const override;
    void Reset() override { SetupTable(); }

    uint32_t GetGenerationCount() const override { return m_generationCount; }
    void GenerateSkip(uint32_t count) override;

    using IRNG::GenerateU32;
    uint32_t GenerateU32() override { return GenerateRand(); }

    uint32_t GenerateRand();
    /// Seeds the state from the key.
    void SetupTable();

private:
    static constexpr uint32_t kStateWords = 624;

    void SeedWithWord(uint32_t seed);
    void SeedWithKeyArray();
    void Regenerate();

    uint32_t m_generationCount = 0;
    Array<uint32_t> m_key;
    std::array<uint32_t, kStateWords> m_state{};
    uint32_t m_index = kStateWords;
};

/// Hands out a ring of words drawn in advance, round and round. The ring holds zeros until the
/// first key. Keys, skips and the generation count are those of the twister that fills it.
class FastRNG final : public IRNG {
public:
    static constexpr uint32_t kRingWords = 16384;

    void SetKey(uint32_t key) override { SetKey(&key, 1); }
    void SetKey(const uint32_t* keys, uint32_t count) override;
    uint32_t GetKeyLength() const override { return m_source.GetKeyLength(); }
    uint32_t GetKey() const override { return m_source.GetKey(); }
    void GetKey(uint32_t* out) const override { m_source.GetKey(out); }
    void Reset() override;

    uint32_t GetGenerationCount() const override { return m_source.GetGenerationCount(); }
    void GenerateSkip(uint32_t count) override { m_source.GenerateSkip(count); }

    using IRNG::GenerateU32;
    uint32_t GenerateU32() override { return m_ring[m_index++ % kRingWords]; }

    /// Refills the ring. Reading goes on from the same slot.
    void SetValues();

private:
    RNGTwister m_source;
    std::array<uint32_t, kRingWords> m_ring{};
    uint32_t m_index = 0;
};

// The shared generators, keyed at start-up. Only the game's thread draws from them; the simulated
// network's thread, which the game never starts, would draw bricks from `g_rng` too.
extern RNGTwister g_rng;
extern RNGTwister g_rngWord;
extern FastRNG g_rngFast;

}  // namespace QLX
