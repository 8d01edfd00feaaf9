#include "framework/io/PackKey.h"

#include <array>

#include "framework/io/CipherRC4.h"

namespace QLX {
namespace {

constexpr std::array<unsigned char, 256> kTable{VERTIGAN_PACK_KEY_BYTES};

// The three places in the table that the key comes from.
constexpr int kCipherKeyAt = 41;
constexpr int kCipherKeySize = 20;
constexpr int kDiscardAt = 113;
constexpr int kMaskedKeyAt = 170;

}  // namespace

Array<unsigned char> DerivePackKey() {
    Array<unsigned char> key;
    key.Append({&kTable[kMaskedKeyAt], kPackKeySize});
    CipherRC4 cipher(&kTable[kCipherKeyAt], kCipherKeySize, kTable[kDiscardAt]);
    cipher.Encrypt(key.GetData(), kPackKeySize);
    return key;
}

}  // namespace QLX
