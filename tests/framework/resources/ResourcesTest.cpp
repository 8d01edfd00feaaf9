/*
 * Tests the registry that owns resources and finds them by name and type. Some tests use the
 * process-wide instance, because FindResource looks there, and must empty it afterwards; the
 * others make a registry of their own.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/resources/RawResource.h"
#include "framework/resources/Resources.h"
#include "framework/text/Font.h"
#include "support/AllocationCounter.h"

namespace QLX {
namespace {

std::unique_ptr<IResource> Raw(const wchar_t* name) {
    return std::make_unique<RawResource>(ResourceParams{{L"name", name}}, Array<unsigned char>());
}

TEST(Resources, FindsByExactNameAndKind) {
    Resources& resources = *Resources::GetInstance();
    resources.Add(Raw(L"logo"));
    const RawResource* first = FindResource<RawResource>("logo");
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->GetPath(), L"");

    std::unique_ptr<IResource> second = Raw(L"logo");
    // Add takes ownership only when it succeeds, so a refused duplicate leaves the pointer filled
    // despite std::move.
    EXPECT_FALSE(resources.Add(std::move(second)));
    EXPECT_NE(second, nullptr) << "it stays the caller's";

    // Counts from here on: lookups by narrow or wide name, found or not, must not allocate.
    const AllocationCounter allocations;
    EXPECT_EQ(FindResource<RawResource>(L"logo"), first);
    EXPECT_EQ(FindResource<RawResource>("Logo"), nullptr);
    EXPECT_EQ(FindResource<Font>("logo"), nullptr);
    EXPECT_EQ(allocations.Count(), 0);
    resources.Purge();
    EXPECT_EQ(resources.Get("logo"), nullptr);
}

TEST(Resources, RemovingKeepsTheOthersInOrder) {
    Resources resources;
    for (const wchar_t* name : {L"a", L"b", L"c"}) resources.Add(Raw(name));
    // Removal goes by identity. The temporary lives until the end of the statement, so its address
    // is valid during the call.
    EXPECT_EQ(resources.Remove(Raw(L"a").get()), nullptr) << "only the name is the same";
    EXPECT_STREQ(resources.Remove(resources.Get("a"))->GetName(), L"a");
    EXPECT_EQ(resources.Get("a"), nullptr);
    EXPECT_EQ(resources.GetResourceAt(0), resources.Get("b"));
    EXPECT_EQ(resources.GetResourceCount(), 2);
}

TEST(Resources, OneMadeByValueIsNotTheProcessWideOne) {
    const Resources resources;
    EXPECT_NE(&resources, Resources::GetInstance());
}

TEST(ResourcesThreads, LookupsAreSafeWhileOthersComeAndGo) {
    Resources resources;
    resources.Add(Raw(L"kept"));
    std::thread reader([&resources] {
        // "kept" is never removed, so each lookup must find it while the main thread adds and
        // deletes another entry.
        for (int i = 0; i < 2000; ++i) ASSERT_NE(resources.Get("kept"), nullptr);
    });
    for (int i = 0; i < 2000; ++i) {
        resources.Add(Raw(L"passing"));
        resources.RemoveAndDelete(resources.Get("passing"));
    }
    reader.join();
    EXPECT_EQ(resources.GetResourceCount(), 1);
}

}  // namespace
}  // namespace QLX
