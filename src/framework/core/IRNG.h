#pragma once

#include <cstdint>
#include <utility>

#include "framework/core/Array.h"

namespace QLX {

/// A source of random words, and the numbers made from them. Every range includes both its ends.
class IRNG {
public:
    virtual ~IRNG() = default;

    virtual void SetKey(uint32_t key) = 0;
    virtual void SetKey(const uint32_t* keys, uint32_t count) = 0;
    virtual uint32_t GetKeyLength() const = 0;
    /// The key's first word.
    virtual uint32_t GetKey() const = 0;
    /// `out` needs room for `GetKeyLength` words.
    virtual void GetKey(uint32_t* out) const = 0;
    /// Restarts the sequence from the key.
    virtual void Reset() = 0;

    /// The words drawn since the last `SetKey` or `Reset`.
    virtual uint32_t GetGenerationCount() const = 0;
    virtual void GenerateSkip(uint32_t count) = 0;

    virtual uint32_t GenerateU32() = 0;
    /// From 0 to 1.
    virtual float GenerateF32();
    virtual double GenerateF64();
    /// Draws nothing when `low` equals `high`.
    virtual uint32_t GenerateU32(uint32_t low, uint32_t high);
    virtual float GenerateF32(float low, float high);
    virtual double GenerateF64(double low, double high);
};

inline constexpr int kUsualShufflePasses = 7;

/// Each pass swaps every item in turn with one drawn from the whole array.
template <class T>
void ShuffleArray(IRNG& rng, Array<T>& items, int passes = kUsualShufflePasses) {
    for (int pass = 0; pass < passes; ++pass) {
        for (T& item : items) std::swap(item, items[rng.GenerateU32(0, items.GetCount() - 1)]);
    }
}

}  // namespace QLX
