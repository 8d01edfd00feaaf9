#pragma once

#include <bit>
#include <cstdint>

#include "framework/core/Array.h"
#include "framework/core/CString.h"

namespace QLX {

/// FNV-1a over the characters, narrow ones sign-extended, spread by the golden ratio.
template <typename T>
uint32_t HashKey(const T* text) {
    constexpr uint32_t kOffsetBasis = 0x811C9DC5;
    constexpr uint32_t kPrime = 16777619;
    constexpr uint32_t kGoldenRatio = 0x9E3779B9;

    uint32_t hash = kOffsetBasis;
    for (; text && *text; ++text) {
        hash = (hash ^ static_cast<uint32_t>(static_cast<std::make_signed_t<T>>(*text))) * kPrime;
    }
    return hash * kGoldenRatio;
}

template <typename T>
uint32_t HashKey(const CString<T>& text) {
    return HashKey(text.GetString());
}

/// A chained hash table keyed by text: `const char*`, `const wchar_t*` or a `CString`. A pointer
/// key is stored as the pointer, so its text must outlive the entry. Either kind of key can be
/// looked up by a pointer or by a string, without allocating.
///
/// Entries are addressed by a packed index, the bucket above the position in it, which holds until
/// an earlier entry of that bucket is removed. It has 16 bits for each; `Lookup` has no such limit,
/// so it is the one for keys that come from a file.
template <typename K, typename V>
class HashMap {
public:
    static constexpr uint32_t kNotFound = 0xFFFFFFFF;

    explicit HashMap(int bucketCount, int bucketCapacity = 0, int bucketGrowStep = 0)
        : m_isPowerOfTwo(bucketCount >= 2 && std::has_single_bit<unsigned>(bucketCount)),
          m_indexMask(m_isPowerOfTwo ? bucketCount - 1 : bucketCount) {
        m_buckets.SetGrowStep(1);
        m_buckets.Resize(bucketCount);
        for (Bucket& bucket : m_buckets) {
            bucket.SetGrowStep(bucketGrowStep);
            bucket.EnsureCapacity(bucketCapacity);
        }
    }

    int GetCount() const { return m_count; }
    /// How many insertions went into a bucket that already held an entry.
    int GetCollisionCount() const { return m_collisionCount; }

    /// The entry's packed index, or `kNotFound`.
    template <typename Text>
    uint32_t Find(const Text& key) const {
        const int bucket = BucketOf(key);
        const int position = PositionOf(key, m_buckets[bucket]);
        return position < 0 ? kNotFound : Pack(bucket, position);
    }

    /// The key's value, or null.
    template <typename Text>
    const V* Lookup(const Text& key) const {
        const Bucket& bucket = m_buckets[BucketOf(key)];
        const int position = PositionOf(key, bucket);
        return position < 0 ? nullptr : &bucket[position].value;
    }
    template <typename Text>
    V* Lookup(const Text& key) {
        return const_cast<V*>(std::as_const(*this).Lookup(key));
    }

    /// Adds an entry, or replaces both key and value of an equal one. Returns its packed index.
    uint32_t Insert(const K& key, V value) {
        const int bucket = BucketOf(key);
        if (const int position = PositionOf(key, m_buckets[bucket]); position >= 0) {
            m_buckets[bucket][position] = {key, std::move(value)};
            return Pack(bucket, position);
        }
        if (!m_buckets[bucket].IsEmpty()) ++m_collisionCount;
        ++m_count;
        m_buckets[bucket].Push({key, std::move(value)});
        return Pack(bucket, m_buckets[bucket].GetCount() - 1);
    }

    V& Get(uint32_t index) { return m_buckets[BucketIn(index)][PositionIn(index)].value; }
    const V& Get(uint32_t index) const {
        return m_buckets[BucketIn(index)][PositionIn(index)].value;
    }

    void Remove(uint32_t index) {
        m_buckets[BucketIn(index)].Remove(PositionIn(index));
        --m_count;
    }
    void RemoveAll() {
        for (Bucket& bucket : m_buckets) bucket.RemoveAll();
        m_count = 0;
    }

    /// Calls `visit(key, value)` for every entry, bucket by bucket.
    template <typename Visitor>
    void ForEach(Visitor visit) const {
        for (const Bucket& bucket : m_buckets) {
            for (const hashnode& node : bucket) visit(node.key, node.value);
        }
    }

private:
    struct hashnode {
        K key;
        V value;
    };
    using Bucket = Array<hashnode>;

    static constexpr int kPositionBits = 16;

    static uint32_t Pack(uint32_t bucket, uint32_t position) {
        return (bucket << kPositionBits) | position;
    }
    static int BucketIn(uint32_t index) { return static_cast<int>(index >> kPositionBits); }
    static int PositionIn(uint32_t index) { return static_cast<uint16_t>(index); }

    template <typename T>
    static StringHelper<T> ViewOf(const T* text) {
        return StringHelper<T>::Of(text);
    }
    template <typename T>
    static StringHelper<T> ViewOf(const CString<T>& text) {
        return text.GetView();
    }

    /// -1 when the key is not in the bucket.
    template <typename Text>
    static int PositionOf(const Text& key, const Bucket& bucket) {
        const auto wanted = ViewOf(key);
        for (int i = 0; i < bucket.GetCount(); ++i) {
            if (ViewOf(bucket[i].key) == wanted) return i;
        }
        return -1;
    }

    template <typename Text>
    int BucketOf(const Text& key) const {
        const uint32_t hash = HashKey(key);
        return static_cast<int>(m_isPowerOfTwo ? hash & m_indexMask : hash % m_indexMask);
    }

    Array<Bucket> m_buckets;
    int m_count = 0;
    bool m_isPowerOfTwo;
    uint32_t m_indexMask;  ///< The bucket count itself where that is no power of two.
    int m_collisionCount = 0;
};

}  // namespace QLX
