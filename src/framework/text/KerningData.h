#pragma once

#include <cstdint>

#include "framework/core/Array.h"

namespace QLX {

class IIOStream;

/// Adjustments to the advance between pairs of characters. Character 0 stands for any character.
class KerningData {
public:
    struct Kerning {
        /// The first character above the second, 16 bits each.
        uint32_t key = 0;
        float amount = 0;
    };

    /// The sum of every entry that applies to the pair.
    float GetKerning(wchar_t first, wchar_t second) const;
    void SetKerning(wchar_t first, wchar_t second, float amount);

    /// A table that is missing or cut short reads as the entries that are there, and gives false.
    bool Load(IIOStream& stream);
    void Save(IIOStream& stream) const;

private:
    float SumOf(uint32_t key) const;

    /// Sorted by key: text asks for every pair in every frame.
    Array<Kerning> m_entries;
};

}  // namespace QLX
