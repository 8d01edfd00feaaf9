/*
 * Computes a SHA-1 digest from a stream of bytes. Bytes gather in a 64-byte block, each full block
 * is folded into the five-word chain, and `GenerateKey` pads the data so that the last block fills
 * up too. Only then does the chain hold the digest that `GetKey` writes out; `Of` runs the whole
 * sequence for one buffer.
 */
#include "framework/io/SHA1.h"

#include <bit>
#include <cstddef>

namespace QLX {
namespace {

constexpr int kSteps = 80;
constexpr int kStepsPerRound = 20;
constexpr int kBlockWords = 16;

using Schedule = std::array<uint32_t, kSteps>;

Schedule MakeSchedule(const std::array<unsigned char, SHA1::kBlockSize>& block) {
    Schedule w{};
    // Packs four bytes to a word, the first one highest: 61 62 63 80 becomes 0x61626380.
    for (int i = 0; i < SHA1::kBlockSize; ++i) w[i / 4] = w[i / 4] << 8 | block[i];
    for (int t = kBlockWords; t < kSteps; ++t) {
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    }
    return w;
}

/// The round's function plus its constant.
uint32_t Mix(int step, uint32_t b, uint32_t c, uint32_t d) {
    switch (step / kStepsPerRound) {
        case 0: return ((b & c) | (~b & d)) + 0x5A827999;
        case 1: return (b ^ c ^ d) + 0x6ED9EBA1;
        case 2: return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
        default: return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

}  // namespace

SHA1::Digest SHA1::Of(const void* data, unsigned count) {
    SHA1 hash;
    hash.Append(static_cast<const unsigned char*>(data), count);
    hash.GenerateKey();
    Digest digest;
    hash.GetKey(digest.data());
    return digest;
}

void SHA1::Initialize() {
    m_chain = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    m_length = 0;
}

void SHA1::Append(const unsigned char* data, unsigned count, unsigned char mask) {
    for (unsigned i = 0; i < count; ++i) AppendByte(data[i] ^ mask);
}

void SHA1::GenerateKey() {
    constexpr unsigned char kEndMarker = 0x80;
    // Taken before the padding, because `AppendByte` counts padding bytes as well.
    const uint64_t bits = m_length * 8;
    // The zeros stop 8 bytes short of a block's end, where the bit count goes. After 60 bytes of
    // data the marker is the 61st, so the padding runs on into a second block.
    AppendByte(kEndMarker);
    while (m_length % kBlockSize != kBlockSize - sizeof bits) AppendByte(0);
    for (int shift = 56; shift >= 0; shift -= 8) AppendByte(bits >> shift);
}

void SHA1::GetKey(unsigned char* out) const {
    for (const uint32_t word : m_chain) {
        for (int shift = 24; shift >= 0; shift -= 8) *out++ = word >> shift;
    }
}

void SHA1::AppendByte(unsigned char byte) {
    m_block[m_length++ % kBlockSize] = byte;
    if (m_length % kBlockSize == 0) CompressBlock();
}

void SHA1::CompressBlock() {
    const Schedule schedule = MakeSchedule(m_block);
    auto working = m_chain;
    for (int step = 0; step < kSteps; ++step) {
        // These are copies, so `working` can be overwritten below.
        const auto [a, b, c, d, e] = working;
        const uint32_t next = std::rotl(a, 5) + Mix(step, b, c, d) + e + schedule[step];
        working = {next, a, std::rotl(b, 30), c, d};
    }
    for (size_t i = 0; i < m_chain.size(); ++i) m_chain[i] += working[i];
}

}  // namespace QLX
