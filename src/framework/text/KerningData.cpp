/*
 * Keeps kerning as a flat array sorted by a packed pair key and finds entries by binary search.
 * `Load` sorts after reading and `SetKerning` inserts in place, because `SumOf` relies on that
 * order. Entries are read and written as raw structures, so their layout is the file's format.
 */
#include "framework/text/KerningData.h"

#include <algorithm>

#include "framework/io/IIOStream.h"
#include "framework/text/FontFile.h"

namespace QLX {
namespace {

static_assert(sizeof(KerningData::Kerning) == 8);

constexpr wchar_t kAnyCharacter = 0;

// 'A' before 'V' gives 0x00410056. The casts keep high or sign bits of a wide character out of the
// other half.
uint32_t MakeKey(wchar_t first, wchar_t second) {
    return uint32_t{static_cast<uint16_t>(first)} << 16 | static_cast<uint16_t>(second);
}

bool KeyBefore(const KerningData::Kerning& a, const KerningData::Kerning& b) {
    return a.key < b.key;
}

}  // namespace

float KerningData::GetKerning(wchar_t first, wchar_t second) const {
    const uint32_t pair = MakeKey(first, second);
    float sum = SumOf(pair);
    for (const uint32_t wildcard :
         {MakeKey(kAnyCharacter, second), MakeKey(first, kAnyCharacter)}) {
        // When one of the characters is 0, a wildcard key can equal the pair itself, and this test
        // keeps it from being counted twice. Otherwise all three add up: -2 for "AV" and 0.5 for
        // any character before 'V' give -1.5.
        if (wildcard != pair) sum += SumOf(wildcard);
    }
    return sum;
}

void KerningData::SetKerning(wchar_t first, wchar_t second, float amount) {
    const Kerning entry{MakeKey(first, second), amount};
    // The first entry not below the key is either the one to replace or the place where inserting
    // keeps the order.
    Kerning* place = std::lower_bound(m_entries.begin(), m_entries.end(), entry, KeyBefore);
    if (place != m_entries.end() && place->key == entry.key) {
        *place = entry;
    } else {
        m_entries.Insert(static_cast<int>(place - m_entries.begin()), entry);
    }
}

bool KerningData::Load(IIOStream& stream) {
    m_entries.RemoveAll();
    int32_t count = 0;
    if (!ReadValue(stream, count)) return false;

    Kerning entry;
    int read = 0;
    for (; read < count && ReadValue(stream, entry); ++read) {
        // An entry with an absurd amount is dropped but counts as read, so it does not affect the
        // result.
        if (ArePlausibleMeasures(entry.amount)) m_entries.Push(entry);
    }
    // The file may list its entries in any order, but the search needs them sorted.
    std::stable_sort(m_entries.begin(), m_entries.end(), KeyBefore);
    return read >= count;
}

void KerningData::Save(IIOStream& stream) const {
    WriteValue<int32_t>(stream, m_entries.GetCount());
    for (const Kerning& entry : m_entries) WriteValue(stream, entry);
}

float KerningData::SumOf(uint32_t key) const {
    const Kerning* entry =
        std::lower_bound(m_entries.begin(), m_entries.end(), Kerning{key}, KeyBefore);
    float sum = 0;
    // Entries with equal keys lie side by side after sorting, and their amounts add up. A key
    // without entries gives 0.
    for (; entry != m_entries.end() && entry->key == key; ++entry) sum += entry->amount;
    return sum;
}

}  // namespace QLX
