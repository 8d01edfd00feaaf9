/*
 * Makes two stands of spectators react to a round with sounds, newcomers and speech bubbles.
 * Initialize reads the phrase lists that the reactions draw from, and Gather seats the first
 * people. Cheer plays a sound, adds people and lets up to two of them speak, while Groan plays a
 * sound and has up to two complain without adding anyone. Speakers are taken from the back stand
 * only, and their bubbles come from a small shared pool.
 */
#include "game/round/Audience.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/core/CStringTokenizer.h"
#include "framework/core/Random.h"
#include "game/data/GameStrings.h"
#include "game/data/Records.h"
#include "services/sound/Sound.h"

using namespace QLX;

namespace {

constexpr int kBubbles = 8;
constexpr int kFirstComers = 3;  ///< On each stand.
constexpr int kComersForLanding = 2;
constexpr int kComersForPerfect = 3;
constexpr int kComersAfterFever = 5;

constexpr std::array kCheerIds{L"Exclaim", L"Exclaim_Flip_2", L"Exclaim_Flip_3", L"Exclaim_Flip_4"};
/// Of a remark on the number of turns, once that number is no news.
constexpr float kChanceOfTurnsRemark = 0.25f;

/// From a speaker to the bubble: on the left it is above the stand, on the right below that.
constexpr Vec3 kLeftBubbleOffset{12, -90, 0};
constexpr Vec3 kRightBubbleOffset{-20, -28, 0};

constexpr float kLeftCheerersEnd = -88;
constexpr float kRightCheerersStart = 48;
constexpr float kCheerSeconds = 2.25f;
constexpr float kSecondCheerDelay = 0.2f;

constexpr int kGroaners = 2;
constexpr float kFirstGroanerX = -140;
constexpr float kGroanerSpacing = 200;
constexpr float kGroanerLeeway = 70;
constexpr float kGroanSeconds = 6;
constexpr float kSecondGroanDelay = 0.15f;

struct Voices {
    SoundEvent cheer;
    SoundEvent groan;
};

// The limits are inclusive: 12 people still sound small, 13 medium, and 49 huge.
Voices GetVoices(int headCount) {
    constexpr int kSmall = 12;
    constexpr int kMedium = 24;
    constexpr int kLarge = 48;
    if (headCount <= kSmall) return {SoundEvent::CheerSmall, SoundEvent::CrowdGroanSmall};
    if (headCount <= kMedium) return {SoundEvent::CheerMedium, SoundEvent::CrowdGroanMedium};
    if (headCount <= kLarge) return {SoundEvent::CheerLarge, SoundEvent::CrowdGroanLarge};
    return {SoundEvent::CheerHuge, SoundEvent::CrowdGroanHuge};
}

Array<CString<wchar_t>> ReadPhrases(const wchar_t* id) {
    Array<CString<wchar_t>> phrases;
    CStringTokenizer<wchar_t> tokens(GetGameString(id).GetString(), L"|");
    while (tokens.FindToken()) phrases.Push(tokens.GetToken()).Trim();
    // Blank entries are dropped after trimming, so a string such as "A| |B" yields two phrases.
    phrases.RemoveIf([](const CString<wchar_t>& phrase) { return phrase.IsEmpty(); });
    return phrases;
}

// The count must be at least 1, because 0 would turn the upper bound of -1 into a huge unsigned
// number.
int DrawIndex(int count) {
    return static_cast<int>(g_rng.GenerateU32(0, count - 1));
}

/// Null from an empty list. It is `avoided` only when the list has nothing else.
const CString<wchar_t>* DrawPhrase(const Array<CString<wchar_t>>& phrases,
                                   const CString<wchar_t>* avoided) {
    if (phrases.IsEmpty()) return nullptr;
    const CString<wchar_t>* phrase = &phrases[DrawIndex(phrases.GetCount())];
    // Phrases are compared by address, so an avoided phrase from another list excludes nothing.
    // The check on the count keeps a list of one from looping forever.
    while (phrase == avoided && phrases.GetCount() > 1) {
        phrase = &phrases[DrawIndex(phrases.GetCount())];
    }
    return phrase;
}

}  // namespace

void Audience::Initialize(VertexBuffer* vb) {
    m_front.Initialize(vb, false);
    m_back.Initialize(vb, true);

    m_bubbles.RemoveAll();
    m_bubbles.Push(kBubbles);
    for (Speech& bubble : m_bubbles) bubble.Initialize(vb);

    std::transform(kCheerIds.begin(), kCheerIds.end(), m_cheers.begin(), ReadPhrases);
    m_bummers = ReadPhrases(L"Exclaim_Bummer");
    // Sized once here so that Groan can refill and shuffle the order in place.
    m_bummerOrder.Resize(m_bummers.GetCount());
}

void Audience::Gather() {
    // Does nothing once anyone is seated, so a repeated call adds nobody.
    if (GetHeadCount() > 0) return;
    m_front.AddPeople(kFirstComers);
    m_back.AddPeople(kFirstComers);
    Sound::PostEvent(SoundEvent::TouchDown);
}

/// The speaker is the first, from a random one onwards, whose x passes the test. Returns whether
/// there was one.
template <typename IsSeatedWell>
bool Audience::Say(const CString<wchar_t>& phrase, Side side, float seconds, float delay,
                   IsSeatedWell isSeatedWell) {
    const int people = m_back.GetCount();
    if (people == 0) return false;

    const int first = DrawIndex(people);
    for (int i = 0; i < people; ++i) {
        // The search wraps round: with 5 people and a first of 3, it tries 3, 4, 0, 1 and 2.
        const Vec3 seat = m_back.GetPos((first + i) % people);
        if (!isSeatedWell(seat.x)) continue;
        if (Speech* bubble = m_bubbles.GetInactive()) {
            const bool mirrored = side == Side::Right;
            const Vec3 pos = seat + (mirrored ? kRightBubbleOffset : kLeftBubbleOffset);
            bubble->Start(phrase.GetString(), pos, mirrored, mirrored, seconds, delay);
        }
        // A speaker was found, so this counts as success even when no bubble was free and nothing
        // is shown.
        return true;
    }
    return false;
}

void Audience::Cheer(Rating rating, int turns, const RoundData& round) {
    // The sound is picked before Grow, so it matches the crowd as it was before the newcomers.
    Sound::PostEvent(GetVoices(GetHeadCount()).cheer);
    Grow(rating, round);
    Praise(turns, round);
}

void Audience::Grow(Rating rating, const RoundData& round) {
    int comers = kComersForLanding;
    if (rating == Rating::Perfect) {
        comers = round.bestPerfectStreak < kFeverStreak ? kComersForPerfect : kComersAfterFever;
    }
    // The range leaves at least one newcomer for each stand: 3 comers split into 1 and 2 or 2 and
    // 1. That needs at least 2 comers.
    const int inFront = static_cast<int>(g_rng.GenerateU32(1, comers - 1));
    m_front.AddPeople(inFront);
    m_back.AddPeople(comers - inFront);
}

void Audience::Praise(int turns, const RoundData& round) {
    // The range check guards both the count by turns and the list index. A count of 1 marks the
    // first such air of the round, so the round data must already include this landing. Two turns
    // use list 1, since list 0 holds the general cheers.
    const bool remarkOnTurns =
        turns >= 2 && turns <= kCheerLists &&
        (round.airsByTurns[turns] == 1 || g_rng.GenerateF32(0, 1) < kChanceOfTurnsRemark);

    const auto* first = DrawPhrase(m_cheers[remarkOnTurns ? turns - 1 : 0], nullptr);
    if (first) {
        Say(*first, Side::Left, kCheerSeconds, 0, [](float x) { return x < kLeftCheerersEnd; });
    }
    // The second cheer is always a general one, and differs from the first if that was general too
    // and the list has another.
    if (const auto* second = DrawPhrase(m_cheers[0], first)) {
        Say(*second, Side::Right, kCheerSeconds, kSecondCheerDelay,
            [](float x) { return x > kRightCheerersStart; });
    }
}

void Audience::Groan() {
    // Shuffling the indices gives the two speakers different entries of the list.
    std::iota(m_bummerOrder.begin(), m_bummerOrder.end(), 0);
    ShuffleArray(g_rng, m_bummerOrder);

    float place = kFirstGroanerX;
    // The place is captured by reference, so the test follows it: x from -210 to -70 at first,
    // then from -10 to 130.
    const auto isNearPlace = [&place](float x) { return std::abs(x - place) < kGroanerLeeway; };
    for (int i = 0; i < std::min(kGroaners, m_bummers.GetCount()); ++i) {
        const bool said = Say(m_bummers[m_bummerOrder[i]], i == 0 ? Side::Left : Side::Right,
                              kGroanSeconds, kSecondGroanDelay * i, isNearPlace);
        // If nobody sat near the first place, it stays, and the next phrase tries there again.
        if (said) place += kGroanerSpacing;
    }
    Sound::PostEvent(GetVoices(GetHeadCount()).groan);
}
