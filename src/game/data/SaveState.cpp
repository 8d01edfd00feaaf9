/*
 * Keeps the player's unlocks, challenge flags and timers in memory and answers questions about
 * them. The unlock and challenge arrays grow only as far as the highest index set, so the getters
 * read an index past the end as locked or open, and the setters drop an index outside the limits.
 * A new record is made by clearing the progress and then opening the free content. That second
 * step asks `GameData` for the number of skins, so `GameData` must be filled by then.
 */
#include "game/data/SaveState.h"

#include <algorithm>
#include <limits>

#include "game/data/GameData.h"

using namespace QLX;

namespace {

constexpr int kTimerSlots = 8;

bool IsStorable(int index) {
    return index >= 0 && index <= SaveState::kMaxIndex;
}

bool IsChallengeIndex(int challenge) {
    return challenge >= 0 && challenge < SaveState::kMaxChallenges;
}

// `index` must not be negative; the callers check it with `IsStorable` first, which also bounds
// how far the array can grow. The reference holds only until the array is resized again.
template <typename T>
T& GrowToHold(Array<T>& items, int index) {
    if (index >= items.GetCount()) items.Resize(index + 1);
    return items[index];
}

bool IsUnlocked(const Array<int32_t>& unlocks, int index) {
    return unlocks.IsValidIndex(index) && unlocks[index] > 0;
}

void Unlock(Array<int32_t>& unlocks, int index) {
    if (IsStorable(index)) GrowToHold(unlocks, index) = 1;
}

}  // namespace

SaveState::SaveState() {
    ClearProgress();
}

void SaveState::Reset() {
    m_user.Set({});
    m_stats.Set({});
    ClearProgress();
    UnlockFreeContent();
}

// The timers get all their slots back at once, because `SetTimer` and `GetTime` index them without
// a check.
void SaveState::ClearProgress() {
    m_locations.RemoveAll();
    m_heroes.RemoveAll();
    m_challenges.RemoveAll();
    m_timers.RemoveAll();
    m_timers.Resize(kTimerSlots);
}

// The first and the last location, and their heroes, are open from the start.
void SaveState::UnlockFreeContent() {
    // With 12 skins this opens 0 and 11. With one skin or none both indices are 0, and unlocking
    // twice does no harm.
    const int lastLocation = std::max(GameData::GetInstance()->GetSkinCount() - 1, 0);
    for (const int index : {0, lastLocation}) {
        UnlockLocation(index);
        UnlockHero(index);
    }
    // Challenges are completed in the middle of play, which must not allocate.
    m_challenges.EnsureCapacity(lastLocation + 1);
}

bool SaveState::IsLocationUnlocked(int location) const {
    // Location 0 is open even while the array is empty; heroes have no such exception.
    return location == 0 || IsUnlocked(m_locations, location);
}

bool SaveState::IsHeroUnlocked(int hero) const {
    return IsUnlocked(m_heroes, hero);
}

void SaveState::UnlockLocation(int location) {
    Unlock(m_locations, location);
}

void SaveState::UnlockHero(int hero) {
    Unlock(m_heroes, hero);
}

SaveState::ChallengeFlag SaveState::GetChallengeFlag(int location, int challenge) const {
    if (!m_challenges.IsValidIndex(location) || !IsChallengeIndex(challenge)) {
        return ChallengeFlag::Open;
    }
    return m_challenges[location][challenge];
}

void SaveState::SetChallengeFlag(int location, int challenge, ChallengeFlag flag) {
    if (IsStorable(location) && IsChallengeIndex(challenge)) {
        GrowToHold(m_challenges, location)[challenge] = flag;
    }
}

bool SaveState::IsChallengeComplete(int location, int challenge) const {
    // Rewarded comes after Complete in the enum, so a rewarded challenge also counts as complete.
    // The order of the flags must stay.
    return GetChallengeFlag(location, challenge) >= ChallengeFlag::Complete;
}

bool SaveState::IsChallengeRewarded(int location, int challenge) const {
    return GetChallengeFlag(location, challenge) >= ChallengeFlag::Rewarded;
}

void SaveState::ChallengeComplete(int location, int challenge) {
    SetChallengeFlag(location, challenge, ChallengeFlag::Complete);
}

void SaveState::ChallengeRewarded(int location, int challenge) {
    SetChallengeFlag(location, challenge, ChallengeFlag::Rewarded);
}

bool SaveState::IsLocationComplete(int location) const {
    const int count = GameData::GetInstance()->GetChallengeCount(location);
    for (int challenge = 0; challenge < count; ++challenge) {
        if (!IsChallengeComplete(location, challenge)) return false;
    }
    return count > 0;
}

void SaveState::SetTimer(TimerType timer, double seconds) {
    m_timers[static_cast<int>(timer)] = seconds;
}

void SaveState::AddTime(TimerType timer, double seconds) {
    SetTimer(timer, GetTime(timer) + seconds);
}

double SaveState::GetTime(TimerType timer) const {
    return m_timers[static_cast<int>(timer)];
}

uint32_t SaveState::GetPlayTimeIn(double seconds) const {
    constexpr double kLatest = std::numeric_limits<uint32_t>::max();
    // The clamp must come before the cast, since casting a double outside the range of `uint32_t`
    // is undefined. A play timer at 100.7 and 60 `seconds` give 160.
    return static_cast<uint32_t>(std::clamp(GetTime(TIMER_PLAY) + seconds, 0.0, kLatest));
}
