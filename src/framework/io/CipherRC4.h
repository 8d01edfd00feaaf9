#pragma once

#include <array>
#include <cstdint>

namespace QLX {

/// RC4 with its key schedule run 256 times, so a standard RC4 cannot read its output. It keeps
/// the game's files from casual eyes and is no protection for secrets.
class CipherRC4 {
public:
    CipherRC4() { Reset(); }
    CipherRC4(const void* key, int keyLength, unsigned discard) {
        Initialize(key, keyLength, discard);
    }

    /// Keys the cipher with at least one byte, then drops `discard` bytes of the keystream.
    /// This takes 65,536 steps: copy a keyed cipher rather than key it again.
    void Initialize(const void* key, int keyLength, unsigned discard);
    void Discard(unsigned count);
    /// Enciphers or deciphers in place. Consecutive calls continue one keystream.
    void Encrypt(void* buffer, unsigned count);

private:
    void Reset();
    uint8_t NextByte();

    uint8_t m_i = 0;
    uint8_t m_j = 0;
    std::array<uint8_t, 256> m_state{};
};

}  // namespace QLX
