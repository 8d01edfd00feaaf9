#include "host/desktop/LocalLeaderboard.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "framework/core/QLXPlatform.h"
#include "framework/io/FileStream.h"
#include "host/desktop/Card.h"
#include "platform/engine/Log.h"

namespace {

std::string DayOf(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    std::ostringstream day;
    day << std::put_time(&local, "%d %b %Y");
    return day.str();
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string file, Card& card)
    : m_file(std::move(file)), m_card(card) {
    QLX::FileStream stream;
    QLX::Array<unsigned char> bytes;
    if (!stream.OpenRegularFile(m_file.c_str()) || !QLX::ReadAll(stream, bytes)) {
        if (stream.Exists(m_file.c_str())) {
            engine::Log(engine::LogLevel::Warning, "leaderboard",
                        "passing over %s, which cannot be read as a file", m_file.c_str());
        }
        return;
    }
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    for (Entry entry; lines >> entry.score >> entry.time;) Add(entry);
}

void LocalLeaderboard::SignIn() {
    m_signedIn = true;
    Listener().OnConnectionChanged(true);
}

void LocalLeaderboard::ShowAllLeaderboards() {
    Card::Content table{.title = "BEST SCORES"};
    if (m_entries.empty()) table.message = "No scores yet.\nGo and land one!";
    for (const Entry& entry : m_entries) {
        table.rows.push_back({DayOf(entry.time), std::to_string(entry.score)});
    }
    m_card.Show(std::move(table));
}

void LocalLeaderboard::SubmitScore(const std::string& board, int32_t score) {
    if (m_observer) m_observer(score);
    const bool isBest = m_entries.empty() || score > m_entries.front().score;
    Add({score, static_cast<std::time_t>(QLX::QLXPlatform::GetEpochTime())});
    // Without the confirmation the game sends the score again.
    if (Save()) Listener().OnScoreSubmitted(board, score, {isBest, isBest, isBest});
}

void LocalLeaderboard::Add(const Entry& entry) {
    const auto place =
        std::ranges::find_if(m_entries, [&](const Entry& e) { return e.score <= entry.score; });
    if (place != m_entries.end() && place->score == entry.score) return;
    m_entries.insert(place, entry);
    if (m_entries.size() > kMaxEntries) m_entries.pop_back();
}

bool LocalLeaderboard::Save() const {
    std::ostringstream lines;
    for (const Entry& entry : m_entries) lines << entry.score << ' ' << entry.time << '\n';
    const std::string text = lines.str();
    if (QLX::ReplaceFile(m_file.c_str(),
                         {reinterpret_cast<const unsigned char*>(text.data()), text.size()})) {
        return true;
    }
    engine::Log(engine::LogLevel::Error, "leaderboard", "could not write %s", m_file.c_str());
    return false;
}
