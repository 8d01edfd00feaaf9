/*
 * Compares SHA-1 digests and RC4 keystreams with fixed values written in hexadecimal. It also
 * splits the input over several calls, which must give the same result as one call.
 */
#include <gtest/gtest.h>

#include "framework/io/CipherRC4.h"
#include "framework/io/SHA1.h"
#include "support/Bytes.h"

using namespace QLX;

namespace {

TEST(SHA1, GivesThePublishedDigests) {
    // The message of 56 letters needs 56 + 1 + 8 = 65 bytes with its padding and so spills into a
    // second block, while 55 letters fill exactly 64.
    const std::pair<std::string, const char*> cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        // The longest message whose padding fits its own block.
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
    };
    for (const auto& [message, expected] : cases) {
        const SHA1::Digest digest = SHA1::Of(message.data(), message.size());
        EXPECT_EQ(std::string(digest.begin(), digest.end()), FromHex(expected)) << expected;
    }
}

TEST(SHA1, AppendsInPiecesAndThroughAMask) {
    SHA1 hash;
    hash.Append(AsBytes("a").data(), 1);
    // 'a' ^ 'A' is 0x20, which turns "BC" into "bc" on its way into the hash, so the whole equals
    // "abc".
    hash.Append(AsBytes("BC").data(), 2, 'a' ^ 'A');
    hash.GenerateKey();
    SHA1::Digest digest;
    hash.GetKey(digest.data());
    EXPECT_EQ(digest, SHA1::Of("abc", 3));
}

// The keystreams come from a separate implementation. A standard RC4 would start with EB9F7781.
TEST(CipherRC4, ContinuesOneKeystreamAfterTheDiscard) {
    const std::pair<unsigned, const char*> cases[] = {{0, "6542c3bc6eb651cd"},
                                                      {255, "d1cbbc21ed23c070"}};
    CipherRC4 cipher;
    for (const auto& [discard, keystream] : cases) {
        // Encrypting zeros yields the keystream itself. The split into 3 and 5 bytes shows that
        // the second call continues where the first stopped.
        std::string bytes(8, '\0');
        cipher.Initialize("Key", 3, discard);
        cipher.Encrypt(bytes.data(), 3);
        cipher.Encrypt(bytes.data() + 3, 5);
        EXPECT_EQ(bytes, FromHex(keystream));
    }
}

}  // namespace
