#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit/Leaderboards.h"

class Card;

/// The game's one leaderboard, kept in a local file: the best scores, each with the day on which
/// it was first reached. Signing in always succeeds. Lines of the file that do not parse are passed
/// over, and the file as it was is kept aside before a score replaces it. A file that is there but
/// cannot be read is left as it is: the scores of the session show, but are not written.
class LocalLeaderboard : public kit::LeaderboardPlugin {
public:
    using Observer = std::function<void(int32_t score)>;

    struct Entry {
        int32_t score = 0;
        std::time_t time = 0;
    };

    static constexpr size_t kMaxEntries = 8;

    LocalLeaderboard(std::string file, Card& card);

    /// Told of every submitted score.
    void SetObserver(Observer observer) { m_observer = std::move(observer); }
    /// The best first.
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    void SignIn() override;
    bool IsSignedIn() const override { return m_signedIn; }
    std::string GetPlayerId() const override { return "local"; }
    void ShowAllLeaderboards() override;
    void ShowLeaderboard(const std::string& /*board*/) override { ShowAllLeaderboards(); }
    void SubmitScore(const std::string& board, int32_t score) override;

private:
    void Load();
    /// Adds the entries of the lines that parse, and returns how many others there were.
    int AddLines(const std::string& text);
    /// Says why, once, and writes no more.
    void LeaveAsItIs(const std::string& why);
    void Add(const Entry& entry);
    bool Save() const;

    std::string m_file;
    Card& m_card;
    std::vector<Entry> m_entries;
    Observer m_observer;
    bool m_signedIn = false;
    bool m_leftAsItIs = false;
};
