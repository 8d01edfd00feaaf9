/*
 * Generates a keystream from a shuffled table of 256 bytes and XORs it into buffers. `Initialize`
 * shuffles the table with the key, and every byte drawn afterwards changes the table again. Two
 * ciphers therefore agree only with the same key and the same number of bytes drawn.
 */
#include "framework/io/CipherRC4.h"

#include <cassert>
#include <numeric>
#include <utility>

namespace QLX {

void CipherRC4::Initialize(const void* key, int keyLength, unsigned discard) {
    constexpr int kSchedulePasses = 256;
    assert(keyLength > 0);
    Reset();

    // Neither the index nor the place in the key restarts between passes.
    const auto* keyBytes = static_cast<const uint8_t*>(key);
    int keyPosition = 0;
    uint8_t index = 0;
    for (int pass = 0; pass < kSchedulePasses; ++pass) {
        for (uint8_t& cell : m_state) {
            // The index wraps at 256. With key bytes 5 and 3, the first two steps give 0 + 0 + 5 =
            // 5 and 5 + 1 + 3 = 9.
            index += cell + keyBytes[keyPosition];
            std::swap(cell, m_state[index]);
            if (++keyPosition == keyLength) keyPosition = 0;
        }
    }
    Discard(discard);
}

void CipherRC4::Discard(unsigned count) {
    // Each byte depends on the table the last one left, so none can be skipped.
    for (; count > 0; --count) NextByte();
}

void CipherRC4::Encrypt(void* buffer, unsigned count) {
    auto* bytes = static_cast<uint8_t*>(buffer);
    for (unsigned i = 0; i < count; ++i) bytes[i] ^= NextByte();
}

void CipherRC4::Reset() {
    m_i = m_j = 0;
    std::iota(m_state.begin(), m_state.end(), 0);
}

uint8_t CipherRC4::NextByte() {
    m_j += m_state[++m_i];
    std::swap(m_state[m_i], m_state[m_j]);
    // The sum is an `int` of up to 510; the cast wraps it into the table.
    return m_state[static_cast<uint8_t>(m_state[m_i] + m_state[m_j])];
}

}  // namespace QLX
