/*
 * Feeds landed tricks one at a time to a chain, and then to the tracker that runs the challenges
 * of a location. The chain tests look at what Match returns after each trick. The tracker test
 * looks at the shared SaveState, where completions are recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/challenges/ChallengeTracker.h"
#include "support/FreshGameData.h"

using namespace QLX;

namespace {

using enum TrickKind;

constexpr TrickLink kSpin{.type = Spin, .spin = 360};
constexpr TrickLink kPerfectSpin{.type = Spin, .perfect = true, .spin = 360};
constexpr TrickLink kDoubleSpin{.type = Spin, .spin = 720};
constexpr TrickLink kBackSpin{.type = Spin, .back = true, .spin = 360};
constexpr TrickLink kFakie{.type = Fakie, .back = true};
constexpr TrickLink kGrind{.type = Grind};
constexpr TrickLink kPlant{.type = Plant};

TEST(TrickChain, IsCompletedByTheLastTrickOfTheRightRun) {
    // The flag says whether the last landed trick completes the chain. Completion at an earlier
    // trick is a failure in either case.
    struct Case {
        const char* what;
        Array<TrickData> wanted;
        std::vector<TrickLink> landed;
        bool completed = true;
    };
    const Array<TrickData> spinThenGrind{{.type = Spin}, {.type = Grind}};
    // In the first row only the perfect front spins count, so the first, fourth and seventh tricks
    // make 1, 2 and 3. In the row that begins again, the plant breaks the first attempt, the lone
    // grind starts nothing, and the second spin and grind complete it.
    const Case cases[] = {
        {"a count ignores what comes between",
         {{.type = Spin, .perfect = true, .count = 3}},
         {kPerfectSpin, kSpin, kGrind, kPerfectSpin, kFakie, kBackSpin, kPerfectSpin}},
        {"only the degrees asked for", {{.type = Spin, .spin = 720}}, {kSpin, kDoubleSpin}},
        {"a back spin is no front spin", {{.type = Spin}}, {kBackSpin}, false},
        {"the first trick may be repeated", spinThenGrind, {kSpin, kDoubleSpin, kGrind}},
        {"another trick breaks it", spinThenGrind, {kSpin, kPlant, kGrind}, false},
        {"it can be begun again", spinThenGrind, {kSpin, kPlant, kGrind, kSpin, kGrind}},
        {"a fakie leads into a back trick",
         {{.type = Grind}, {.type = Spin, .back = true}},
         {kGrind, kFakie, kBackSpin}},
        {"but not into a front one", spinThenGrind, {kSpin, kFakie, kGrind}, false},
        {"later links are not repeated",
         {{.type = Spin}, {.type = Grind}, {.type = Plant}},
         {kSpin, kGrind, kSpin, kPlant},
         false},
        {"counts play no part in a chain",
         {{.type = Spin, .count = 5}, {.type = Grind, .count = 5}},
         {kSpin, kGrind}},
        {"no tricks, no challenge", {}, {kSpin}, false},
    };

    const FreshGameData fresh;
    for (const Case& c : cases) {
        TrickChain chain;
        // Each case gets a new chain, so no progress carries over, and it runs without a display
        // object.
        chain.Initialize(nullptr, c.wanted);
        for (const TrickLink& trick : c.landed) {
            // Addresses are compared, not values: kPerfectSpin occurs three times in the first
            // row, yet only the seventh element may return true. The loop variable must therefore
            // stay a reference into landed.
            EXPECT_EQ(chain.Match(trick), c.completed && &trick == &c.landed.back()) << c.what;
        }
    }
}

TEST(ChallengeTracker, MarksEachChallengeOfItsLocationOnceAndForgetsCountsAtACrash) {
    const FreshGameData fresh(
        LR"(<Challenges><Set index="1">
        <Challenge><Trick type="Trick_FrontSpin"/></Challenge>
        <Challenge><Trick type="Trick_FrontSpin" count="3"/></Challenge>
    </Set></Challenges>)");
    const SaveState& save = *SaveState::GetInstance();
    ChallengeTracker tracker;
    tracker.Start(nullptr, 1);

    tracker.Match(kSpin);
    tracker.Match(kSpin);
    // The first spin completes challenge 0, and two spins have counted towards the three of
    // challenge 1. Breaking the chains drops that 2 to 0, so the next spin makes 1 and not 3.
    tracker.BreakChains();
    tracker.Match(kSpin);
    EXPECT_TRUE(save.IsChallengeComplete(1, 0));
    EXPECT_FALSE(save.IsChallengeComplete(1, 1));
    // Challenge 0 matched on three spins but is counted for the round only once.
    EXPECT_EQ(save.GetRoundData()->challengesCompleted, 1);

    // These bring the count since the break from 1 to 3, which completes the second challenge and
    // with it the location.
    tracker.Match(kSpin);
    tracker.Match(kSpin);
    EXPECT_TRUE(save.IsLocationComplete(1));
    EXPECT_EQ(save.GetRoundData()->challengesCompleted, 2);
}

}  // namespace
