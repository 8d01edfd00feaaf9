/*
 * Implements the twister and the ring that is filled from it. Setting a key stores it and seeds
 * the state, and a reset seeds again from the stored key. Seeding marks the state as used up, so
 * the first draw regenerates all its words; each is then tempered as it is handed out.
 */
#include "framework/core/Random.h"

#include <algorithm>

namespace QLX {
namespace {

constexpr uint32_t kTopBit = 0x80000000;

uint32_t Spread(uint32_t word, uint32_t multiplier) {
    return (word ^ word >> 30) * multiplier;
}

uint32_t Temper(uint32_t word) {
    word ^= word >> 11;
    word ^= word << 7 & 0x9D2C5680;
    word ^= word << 15 & 0xEFC60000;
    return word ^ word >> 18;
}

}  // namespace

RNGTwister g_rng;
RNGTwister g_rngWord;
FastRNG g_rngFast;

void RNGTwister::SetKey(const uint32_t* keys, uint32_t count) {
    m_key.RemoveAll();
    m_key.Append({keys, count});
    SetupTable();
}

uint32_t RNGTwister::GetKeyLength() const {
    return m_key.GetCount();
}

uint32_t RNGTwister::GetKey() const {
    return m_key.IsEmpty() ? 0 : m_key[0];
}

void RNGTwister::GetKey(uint32_t* out) const {
    std::copy(m_key.begin(), m_key.end(), out);
}

// Skipped words are really drawn, so they count as generated.
void RNGTwister::GenerateSkip(uint32_t count) {
    for (; count > 0; --count) GenerateRand();
}

uint32_t RNGTwister::GenerateRand() {
    ++m_generationCount;
    if (m_index >= kStateWords) Regenerate();
    return Temper(m_state[m_index++]);
}

void RNGTwister::SetupTable() {
    m_generationCount = 0;
    m_index = kStateWords;
    if (m_key.GetCount() > 1) {
        SeedWithKeyArray();
    } else {
        // Without a key, `GetKey` gives the seed 0.
        SeedWithWord(GetKey());
    }
}

void RNGTwister::SeedWithWord(uint32_t seed) {
    constexpr uint32_t kMultiplier = 1812433253;
    m_state[0] = seed;
    for (uint32_t i = 1; i < kStateWords; ++i) m_state[i] = Spread(m_state[i - 1], kMultiplier) + i;
}

void RNGTwister::SeedWithKeyArray() {
    constexpr uint32_t kBaseSeed = 19650218;
    constexpr uint32_t kKeyMultiplier = 1664525;
    constexpr uint32_t kFinalMultiplier = 1566083941;

    SeedWithWord(kBaseSeed);
    uint32_t i = 1;
    // Each word is mixed with the one before it. At the end the last word is copied to the front,
    // so that word 1, next in turn, still follows on from it.
    const auto mixNextWord = [&](uint32_t multiplier, uint32_t addend) {
        m_state[i] = (m_state[i] ^ Spread(m_state[i - 1], multiplier)) + addend;
        if (++i < kStateWords) return;
        m_state.front() = m_state.back();
        i = 1;
    };
    const uint32_t keyLength = GetKeyLength();
    // Runs through the longer of state and key, so every key word is used at least once and a
    // short key repeats.
    for (uint32_t step = 0; step < std::max(kStateWords, keyLength); ++step) {
        const uint32_t k = step % keyLength;
        mixNextWord(kKeyMultiplier, m_key[k] + k);
    }
    // The unsigned `-i` wraps, so adding it subtracts the word's index.
    for (uint32_t step = 1; step < kStateWords; ++step) mixNextWord(kFinalMultiplier, -i);
    // Ensures that the state is not all zeros, from which the twister would draw nothing but
    // zeros.
    m_state[0] = kTopBit;
}

void RNGTwister::Regenerate() {
    constexpr uint32_t kMiddleWord = 397;
    constexpr uint32_t kTwistMatrix = 0x9908B0DF;
    for (uint32_t i = 0; i < kStateWords; ++i) {
        const uint32_t joined =
            (m_state[i] & kTopBit) | (m_state[(i + 1) % kStateWords] & ~kTopBit);
        const uint32_t twisted = joined >> 1 ^ (joined & 1 ? kTwistMatrix : 0);
        // The state is renewed in place, so the order matters: from i = 227 on, the index wraps to
        // words already renewed in this pass.
        m_state[i] = m_state[(i + kMiddleWord) % kStateWords] ^ twisted;
    }
    m_index = 0;
}

void FastRNG::SetKey(const uint32_t* keys, uint32_t count) {
    m_source.SetKey(keys, count);
    SetValues();
}

void FastRNG::Reset() {
    // The twister has to restart before the refill, or the ring would receive later words of the
    // sequence.
    m_source.Reset();
    SetValues();
}

void FastRNG::SetValues() {
    // Filling draws 16384 words, so that is the generation count right after a key or a reset.
    for (uint32_t& word : m_ring) word = m_source.GenerateRand();
}

}  // namespace QLX
