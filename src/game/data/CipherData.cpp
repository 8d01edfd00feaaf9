/*
 * Runs RC4 over a buffer in place, both to encipher and to decipher.
 */
#include "game/data/CipherData.h"

#include "framework/io/CipherRC4.h"

using namespace QLX;

void ApplySaveCipher(void* bytes, std::size_t count) {
    static constexpr unsigned char kKey[] = {VERTIGAN_SAVE_KEY_BYTES};
    static_assert(sizeof kKey == 94, "VERTIGAN_SAVE_KEY must be 94 bytes long");
    static const CipherRC4 keyed(kKey, sizeof kKey, 0);

    // Works on a copy, because RC4's state advances as it runs.
    CipherRC4(keyed).Encrypt(bytes, count);
}
