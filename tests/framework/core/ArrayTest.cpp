/*
 * Pins down how Array grows, moves, copies and frees its items. Expected capacities and reference
 * counts are exact, so a change of growth rule or one stray copy fails here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Array.h"

using namespace QLX;

namespace {

template <typename T>
std::vector<T> Items(const Array<T>& array) {
    return {array.begin(), array.end()};
}

TEST(Array, GrowsByDoublingOrInWholeSteps) {
    // With step 0 the capacity doubles until the items fit, so 3 becomes 6 for four items. With
    // step 4 it rises in fours: 10, 14, 18 for seventeen.
    const struct {
        int step, capacity, needed, expected;
    } cases[] = {{0, 0, 1, 1},    {0, 0, 5, 8},    {0, 3, 4, 6},    {0, 8, 8, 8},
                 {4, 10, 17, 18}, {4, 10, 11, 14}, {4, 10, 14, 14}, {1, 0, 7, 7}};
    for (const auto& c : cases) {
        Array<int> array;
        array.SetGrowStep(c.step);
        // The capacity must be taken exactly as asked. Rounded up to 12, it would hold 11 items
        // without growing to 14.
        array.EnsureCapacity(c.capacity);
        array.Push(1, c.needed);
        EXPECT_EQ(array.GetCapacity(), c.expected) << c.step << ", " << c.needed;
    }
}

TEST(Array, KeepsOrderThroughInsertionAndRemoval) {
    Array<std::string> array{"a", "d", "e"};
    array.Insert(1, "c");
    array.Insert(1, "b");
    // An index equal to the count appends. The removals that follow take an index and a number of
    // items, so (2, 2) drops "c" and "d", and (0, 0) drops nothing.
    array.Insert(5, "f");
    array.Remove(2, 2);
    array.Remove(0, 0);
    array.RemoveIf([](const std::string& item) { return item == "e"; });
    EXPECT_EQ(Items(array), (std::vector<std::string>{"a", "b", "f"}));
}

TEST(Array, ExpandOpensAGapForTheCallerToFill) {
    Array<int> array{1, 4};
    // The 4 moves to index 3 but the count stays 2, so SetCount must follow before the gap can be
    // filled.
    array.Expand(1, 2);
    EXPECT_EQ(array.GetCount(), 2);
    array.SetCount(4);
    array[1] = 2;
    array[2] = 3;
    EXPECT_EQ(Items(array), (std::vector{1, 2, 3, 4}));
}

TEST(Array, PushesItsOwnElementWhileGrowing) {
    const std::string text(100, 'x');
    Array<std::string> array{text};
    array.Push(array[0]);
    EXPECT_EQ(Items(array), (std::vector{text, text}));
}

TEST(Array, DestroysEveryElementOnceAndFreesOnlyOnPurge) {
    const auto witness = std::make_shared<int>();
    Array<std::shared_ptr<int>> array;
    array.SetGrowStep(3);
    array.Push(witness, 5);
    {
        Array<std::shared_ptr<int>> copy = array;
        copy.Resize(2);
        // One witness, five in the array and two in the shortened copy.
        EXPECT_EQ(witness.use_count(), 8);
        array = copy;
    }
    EXPECT_EQ(witness.use_count(), 3);

    array.RemoveAll();
    EXPECT_EQ(witness.use_count(), 1);
    // Five items in steps of three took room for six, and neither the assignment nor RemoveAll
    // gave it back.
    EXPECT_EQ(array.GetCapacity(), 6);
    array.Purge();
    EXPECT_EQ(array.GetCapacity(), 0);
    EXPECT_EQ(array.GetGrowStep(), 3);
}

}  // namespace
