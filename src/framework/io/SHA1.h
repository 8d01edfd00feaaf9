#pragma once

#include <array>
#include <cstdint>

namespace QLX {

/// A digest. Call `Initialize`, any number of `Append`, `GenerateKey`, then `GetKey`.
class IHash {
public:
    virtual ~IHash() = default;

    virtual void Initialize() = 0;
    virtual void Append(const unsigned char* data, unsigned count) = 0;
    /// Appends each byte XORed with `mask`.
    virtual void Append(const unsigned char* data, unsigned count, unsigned char mask) = 0;
    virtual void GenerateKey() = 0;
    /// `out` needs room for `GetKeyLength` bytes.
    virtual void GetKey(unsigned char* out) const = 0;
    virtual int GetKeyLength() const = 0;
    virtual int GetBlockSize() const = 0;
};

/// SHA-1 of FIPS 180. It detects damage to files; it is no defence against forgery.
class SHA1 final : public IHash {
public:
    static constexpr int kDigestSize = 20;
    static constexpr int kBlockSize = 64;
    using Digest = std::array<unsigned char, kDigestSize>;

    /// The digest of one buffer.
    static Digest Of(const void* data, unsigned count);

    SHA1() { Initialize(); }

    void Initialize() override;
    void Append(const unsigned char* data, unsigned count) override { Append(data, count, 0); }
    void Append(const unsigned char* data, unsigned count, unsigned char mask) override;
    void GenerateKey() override;
    void GetKey(unsigned char* out) const override;
    int GetKeyLength() const override { return kDigestSize; }
    int GetBlockSize() const override { return kBlockSize; }

private:
    void AppendByte(unsigned char byte);
    void CompressBlock();

    std::array<uint32_t, 5> m_chain{};
    std::array<unsigned char, kBlockSize> m_block{};
    uint64_t m_length = 0;  ///< In bytes.
};

}  // namespace QLX
