#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/Array.h"
#include "framework/core/Singleton.h"
#include "services/social/FacebookUser.h"

namespace QLX {
class ITexture;
}

class FacebookLibCallback {
public:
    virtual ~FacebookLibCallback() = default;

    virtual void OnUserLogOut() = 0;
    virtual void OnUserLogReady() = 0;
    virtual void OnBasicInfoReady() = 0;
    virtual void OnScoreReady() = 0;
    virtual void OnLeaderboardReady() = 0;
    virtual void OnFriendListReady() = 0;
};

struct FacebookPostData {
    QLX::CString<wchar_t> message;
};

/// The social service, simulated without a network: a made-up user and friends, and answers that
/// come before the request returns. It takes no lock.
class FacebookLib : public QLX::Singleton<FacebookLib> {
public:
    FacebookLib();

    /// Sessions nest. Starting one numbers the users and clears their scores; ending the last one
    /// logs out.
    void StartSession();
    void EndSession();

    void LogIn(bool interactive, FacebookLibCallback* callback);
    bool IsLoggedIn() const { return m_callback != nullptr; }

    FacebookUser& RefUser() { return m_user; }
    const FacebookUser& RefUser() const { return m_user; }
    void SetScore(unsigned score);
    /// Gives the user's score to the friend who has the user's id.
    void SendScore();

    void RequestFriends();
    int GetFriendCount() const { return kFriendCount; }
    const FacebookUser& RefFriend(int index) const { return m_friends[index]; }
    const FacebookUser* FindFriend(uint64_t id) const;

    /// Makes up scores for the first `count` entries. The leaderboard is the first few friends.
    void RequestLeaderboard(int count);
    int GetLbSize() const { return kLeaderboardSize; }
    const FacebookUser& RefLbUser(int index) const { return m_friends[index]; }

    /// There is nobody to receive these.
    void SendRequestTo(const QLX::Array<uint64_t>& /*ids*/, const QLX::CString<wchar_t>&) {}
    void Brag(const FacebookPostData&) {}

    /// An avatar: a random pastel gradient, whoever it is for.
    std::unique_ptr<QLX::ITexture> GenTexture(uint64_t id, unsigned width, unsigned height);
    std::unique_ptr<QLX::ITexture> LoadUserIcon(uint64_t id);

private:
    static constexpr int kFriendCount = 128;
    static constexpr int kLeaderboardSize = 12;

    FacebookUser m_user;
    QLX::Array<FacebookUser> m_friends;
    FacebookLibCallback* m_callback = nullptr;
    int m_sessionDepth = 0;
};

/// The virtual key of a typed character.
inline int GetCharVK(char c) {
    return static_cast<unsigned char>(c);
}
