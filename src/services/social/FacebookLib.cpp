/*
 * Plays the social service with local data and answers through one callback, in the middle of the
 * request. StartSession numbers the users, LogIn stores the callback, and later requests report to
 * it until the last EndSession or another LogIn. The leaderboard is the front of the friend array,
 * so its scores are the friends' scores.
 */
#include "services/social/FacebookLib.h"

#include <algorithm>

#include "framework/core/QLXPlatform.h"
#include "framework/graphics/Texture.h"
#include "services/social/Avatar.h"

using namespace QLX;

namespace {

constexpr int kLowestScore = 10000;
constexpr int kScoreStep = 5000;
constexpr unsigned kIconSize = 256;

}  // namespace

FacebookLib::FacebookLib() {
    m_user.SetFirstName(L"Sam");
    m_user.SetLastName(L"Sample");
    m_friends.Resize(kFriendCount);
}

void FacebookLib::StartSession() {
    ++m_sessionDepth;
    m_user.SetScore(FacebookUser::kNoScore);
    m_user.SetId(0);
    for (int i = 0; i < kFriendCount; ++i) {
        m_friends[i].SetScore(FacebookUser::kNoScore);
        // The user has 0 and the friends 1 to 128, so the ids are distinct.
        m_friends[i].SetId(i + 1);
    }
}

void FacebookLib::EndSession() {
    // An end without a start is ignored, and the depth cannot fall below 0. With two sessions
    // open, the first end only lowers the depth to 1; the second goes on to log out.
    if (m_sessionDepth == 0 || --m_sessionDepth > 0 || !m_callback) return;
    m_callback->OnUserLogOut();
    // Cleared after the call, so IsLoggedIn is still true inside OnUserLogOut.
    m_callback = nullptr;
}

void FacebookLib::LogIn(bool /*interactive*/, FacebookLibCallback* callback) {
    // Stored before the calls below, since a callback may at once make a request that needs it, as
    // FacebookMonitor does with RequestFriends. A null callback leaves nobody logged in.
    m_callback = callback;
    if (!callback) return;
    callback->OnUserLogReady();
    callback->OnBasicInfoReady();
}

void FacebookLib::SetScore(unsigned score) {
    m_user.SetScore(static_cast<int>(score));
}

void FacebookLib::SendScore() {
    if (const FacebookUser* self = FindFriend(m_user.GetId())) {
        // FindFriend gives a const pointer; its distance from the start is the index of the friend
        // to change.
        m_friends[self - m_friends.begin()].SetScore(m_user.GetScore());
    }
}

void FacebookLib::RequestFriends() {
    if (m_callback) m_callback->OnFriendListReady();
}

const FacebookUser* FacebookLib::FindFriend(uint64_t id) const {
    const FacebookUser* found = std::find_if(m_friends.begin(), m_friends.end(),
                                             [&](const auto& user) { return user.GetId() == id; });
    return found == m_friends.end() ? nullptr : found;
}

void FacebookLib::RequestLeaderboard(int count) {
    // Scores rise with the index, from 10000 for entry 0 to 65000 for entry 11. A count of 0 or
    // less changes none, but is still answered.
    for (int i = 0; i < std::min(count, kLeaderboardSize); ++i) {
        m_friends[i].SetScore(kLowestScore + kScoreStep * i);
    }
    if (m_callback) m_callback->OnLeaderboardReady();
}

std::unique_ptr<ITexture> FacebookLib::GenTexture(uint64_t /*id*/, unsigned width,
                                                  unsigned height) {
    auto texture = std::make_unique<Texture>();
    // The seed is drawn anew on each call, so a caller that wants an id to keep its picture must
    // keep the texture.
    texture->CreateFromSurface(PaintAvatar(QLXPlatform::GetRandom(), width, height));
    return texture;
}

std::unique_ptr<ITexture> FacebookLib::LoadUserIcon(uint64_t id) {
    return GenTexture(id, kIconSize, kIconSize);
}
