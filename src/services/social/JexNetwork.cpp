/*
 * Simulates the social services with a fixed table of pending requests. The AddTransaction
 * overloads build an entry, and File puts it in a free slot. JexNetworkMain measures the elapsed
 * time and passes it to AdvanceTransactions, which counts the delays down, hands what is due to
 * Answer and empties the slot. The table is touched only under g_netLock, while the two globals
 * are atomics that can be read without it.
 */
#include "services/social/JexNetwork.h"

#include <array>
#include <cstdlib>

#include "framework/core/CriticalSection.h"
#include "framework/core/Format.h"
#include "framework/core/Random.h"
#include "platform/engine/Clock.h"
#include "services/social/JexCloud.h"
#include "services/social/JexGameCenter.h"

using namespace QLX;

std::atomic<int> g_netThreadRefCount = 0;
std::atomic<bool> g_bGameCenterAuthenticated = false;

namespace {

constexpr int kMaxTransactions = 16;
constexpr int kQueryResultCount = 5;
constexpr uint32_t kLastBrick = 23;
/// The top of the lower half of what `lrand48` gives.
constexpr long kCoinMiddle = 0x3FFFFFFF;

struct NetTransaction {
    // Both callbacks are borrowed pointers, so the object behind one must outlive its request.
    JexGameCenterCallback* leaderboard = nullptr;
    JexCloudCallback* cloud = nullptr;
    CString<wchar_t> id;
    TransactionType type = TransactionType::None;
    float delay = 0;

    bool IsFree() const { return !leaderboard && !cloud; }
};

CriticalSection g_netLock;
std::array<NetTransaction, kMaxTransactions> g_transactions;

// Moves the entry into the first free slot, so the table is ordered by position and not by due
// time.
void File(NetTransaction transaction) {
    const CriticalSection::BlockLock lock(g_netLock);
    for (NetTransaction& entry : g_transactions) {
        if (!entry.IsFree()) continue;
        entry = std::move(transaction);
        return;
    }
}

/// True about one time in two.
bool TossCoin() {
    // lrand48 gives 0 to 2147483647, so 1073741824 values lie above the middle and as many at or
    // below it.
    return lrand48() > kCoinMiddle;
}

CloudObject MakeConfig() {
    CloudObject config;
    config.Add(L"waves", L"speed=1.0;space=0.0;patterns=easy4,medium4,medium4;");
    return config;
}

Array<CloudObject> MakeQueryResults() {
    Array<CloudObject> results;
    for (int id = 0; id < kQueryResultCount; ++id) {
        CloudObject& user = results.Push();
        user.Add(L"userid", ToDecimalW(id));
        user.Add(L"bestscore", L"5");
        user.Add(L"email", L"player@example.org");
        user.Add(L"brick", ToDecimalW(static_cast<int>(g_rng.GenerateU32(0, kLastBrick))));
    }
    return results;
}

void Answer(const NetTransaction& transaction) {
    const auto& [leaderboard, cloud, id, type, delay] = transaction;
    const CString<wchar_t> noError;
    switch (type) {
        case TransactionType::None: break;
        // A sign-in is answered through the flag alone and needs no callback.
        case TransactionType::SignIn: g_bGameCenterAuthenticated = true; break;
        case TransactionType::Achievement:
            // An entry holds no percentage, so an answered achievement is reported as 100.
            if (leaderboard) leaderboard->AchievementReported(id, kAchievementComplete, TossCoin());
            break;
        case TransactionType::Score:
            if (leaderboard) leaderboard->ScoreReported(id, TossCoin());
            break;
        case TransactionType::ConfigQuery:
            if (cloud) cloud->ConfigReturned(MakeConfig());
            break;
        case TransactionType::Save:
            if (cloud) cloud->SaveReturned(id, noError);
            break;
        case TransactionType::Query:
            if (cloud) cloud->QueryReturned(id, MakeQueryResults(), noError);
            break;
    }
}

}  // namespace

void AddTransaction(TransactionType type, float delay, const CString<wchar_t>& id) {
    File({.id = id, .type = type, .delay = delay});
}

void AddTransaction(TransactionType type, float delay, const CString<wchar_t>& id,
                    JexGameCenterCallback* callback) {
    File({.leaderboard = callback, .id = id, .type = type, .delay = delay});
}

void AddTransaction(TransactionType type, float delay, const CString<wchar_t>& id,
                    JexCloudCallback* callback) {
    File({.cloud = callback, .id = id, .type = type, .delay = delay});
}

void AdvanceTransactions(float dt) {
    const CriticalSection::BlockLock lock(g_netLock);
    for (NetTransaction& transaction : g_transactions) {
        // Unused slots count down too: they reach Answer as None, which does nothing, and are
        // reset.
        transaction.delay -= dt;
        if (transaction.delay > 0) continue;
        // Requests due in the same step are answered in slot order: with a dt of 0.5, a delay of
        // 0.4 in slot 0 goes before one of 0.1 in slot 1.
        Answer(transaction);
        // Cleared only after the answer, because the callback is given the id that lives in this
        // slot.
        transaction = {};
    }
}

void JexNetworkMain() {
    auto previous = engine::MonotonicTime();
    while (g_netThreadRefCount > 0) {
        const auto now = engine::MonotonicTime();
        AdvanceTransactions(std::chrono::duration<float>(now - previous).count());
        // Keeps the reading taken before the answers, so that time spent in callbacks counts
        // toward the next step.
        previous = now;
    }
}
