/*
 * Fixes the hash values of HashMap and checks lookup, removal, copying and replacement when keys
 * share buckets.
 */
#include <gtest/gtest.h>

#include "framework/core/HashMap.h"

using namespace QLX;

namespace {

TEST(HashMap, HashesWithSignExtendedFnv1a) {
    constexpr uint32_t kFnv1aOfFoobar = 0xBF9CF968;
    // The product wraps at 32 bits, as the map's own hash must.
    EXPECT_EQ(HashKey("foobar"), kFnv1aOfFoobar * 0x9E3779B9);
    // The narrow character 0xE9 is widened with its sign, so it has to hash like this wide one.
    const wchar_t extended[] = {static_cast<wchar_t>(0xFFFFFFE9), 0};
    EXPECT_EQ(HashKey("\xE9"), HashKey(extended));
}

TEST(HashMap, FindsWhatIsLeftInCrowdedBuckets) {
    // Five keys in at most four buckets force at least two to share one.
    for (const int buckets : {1, 3, 4}) {
        HashMap<CString<wchar_t>, int> map(buckets);
        const CString<wchar_t> keys[] = {L"spin", L"quick", L"plant", L"fakie", L"grind"};
        for (int i = 0; i < 5; ++i) map.Insert(keys[i], i);
        // Copied before the removal, to show that the copy has entries of its own.
        const auto copy = map;
        map.Remove(map.Find(L"quick"));

        EXPECT_EQ(map.GetCount(), 4);
        EXPECT_EQ(map.Find(L"quick"), map.kNotFound);
        for (const int i : {0, 2, 3, 4}) EXPECT_EQ(map.Get(map.Find(keys[i])), i);
        EXPECT_EQ(*copy.Lookup(L"quick"), 1);
    }
}

TEST(HashMap, ReinsertingReplacesThePointerKey) {
    HashMap<const char*, int> map(4);
    char first[] = "key";
    map.Insert(first, 1);
    map.Insert("key", 2);
    // Spoils the first key's text. The lookup below succeeds only if the second insertion replaced
    // the stored pointer as well as the value.
    first[0] = 'x';
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_EQ(*map.Lookup("key"), 2);
}

}  // namespace
