/*
 * Loads the scores when constructed, keeps them in memory from best to worst, and rewrites the
 * whole file after a submitted score. File lines and new scores both go through Add(), which keeps
 * the order, drops repeats and limits the length. Load() decides whether the file may be replaced
 * later: if its contents could be lost, LeaveAsItIs() sets a flag that makes SubmitScore() skip
 * Save() for the rest of the object's life.
 */
#include "host/desktop/LocalLeaderboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iomanip>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

#include "framework/core/QLXPlatform.h"
#include "framework/io/DamagedFile.h"
#include "framework/io/FileStream.h"
#include "host/desktop/Card.h"
#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTag = "leaderboard";

std::string DayOf(std::time_t time) {
    std::tm local{};
    // A time that cannot be converted gives an empty day, and the row still shows its score.
    if (!localtime_r(&time, &local)) return {};
    std::ostringstream day;
    day << std::put_time(&local, "%d %b %Y");
    return day.str();
}

/// A line as the board writes it: the score, the time, and nothing else.
std::optional<LocalLeaderboard::Entry> Parse(const std::string& line) {
    std::istringstream fields(line);
    LocalLeaderboard::Entry entry;
    // Only white space may follow the time: "1200 1700000000" parses, while a further word stops
    // short of the end and rejects the line. A score too large for `int32_t` fails the extraction
    // and is rejected too.
    if (!(fields >> entry.score >> entry.time) || !(fields >> std::ws).eof()) return std::nullopt;
    return entry;
}

bool IsBlank(const std::string& line) {
    // The `\r` lets an empty line with a Windows line ending count as blank, not as damage.
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

/// Why a file that is there could not be read, for the player.
std::string WhyUnreadable(const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error) return "it cannot be read (" + error.message() + ")";
    if (!fs::is_regular_file(status)) return "it is not a regular file";
    // The file stream counts its bytes in an int.
    const uintmax_t size = fs::file_size(file, error);
    if (!error && size > std::numeric_limits<int>::max()) return "it is too large to read";
    // Opened only to learn the reason from `errno`. `O_NONBLOCK` keeps this from waiting if the
    // path has become a pipe since the check above.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return "it cannot be opened (" + std::generic_category().message(errno) + ")";
    }
    close(descriptor);
    return "it could not be read to its end";
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string file, Card& card)
    : m_file(std::move(file)), m_card(card) {
    // The members with default initialisers are set by now, so Load() can fill `m_entries` and
    // raise `m_leftAsItIs` without being overwritten.
    Load();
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
    // The observer hears of the score first, whether or not it earns a place or reaches the file.
    if (m_observer) m_observer(score);
    // Must be worked out before Add(), which would put a new best at the front and make it compare
    // with itself. Equalling the best does not count: 900 against 900 is false.
    const bool isBest = m_entries.empty() || score > m_entries.front().score;
    Add({score, static_cast<std::time_t>(QLX::QLXPlatform::GetEpochTime())});
    // Without the confirmation the game sends the score again, which helps only a failed write.
    if (m_leftAsItIs || Save()) Listener().OnScoreSubmitted(board, score, {isBest, isBest, isBest});
}

void LocalLeaderboard::Load() {
    QLX::FileStream stream;
    // A missing file is no failure: the board starts empty and writing stays allowed.
    if (!stream.Exists(m_file.c_str())) return;
    QLX::Array<unsigned char> bytes;
    if (!stream.OpenRegularFile(m_file.c_str()) || !QLX::ReadAll(stream, bytes)) {
        LeaveAsItIs(WhyUnreadable(m_file));
        return;
    }
    const int passedOver = AddLines(std::string(bytes.begin(), bytes.end()));
    if (passedOver == 0) return;

    // The next score replaces the file, and with it the lines that were passed over.
    const QLX::KeptAside kept = QLX::KeepDamagedFile(m_file.c_str(), &bytes);
    // Save() writes only `m_entries`, so without a copy the lines that did not parse would be
    // lost. Writing is then given up, but the entries that did parse stay on the board.
    if (kept.result != QLX::Keeping::Kept && kept.result != QLX::Keeping::KeptBefore) {
        LeaveAsItIs(std::to_string(passedOver) +
                    " of its lines do not parse, and it cannot be kept aside");
        return;
    }
    engine::Log(
        engine::LogLevel::Warning, kTag,
        "passing over %d of the lines of %s, which do not parse: the file as it was is kept as %s",
        passedOver, m_file.c_str(), kept.name.GetFullPath().GetString());
}

int LocalLeaderboard::AddLines(const std::string& text) {
    std::istringstream lines(text);
    int passedOver = 0;
    for (std::string line; std::getline(lines, line);) {
        if (const std::optional<Entry> entry = Parse(line)) {
            // Add() sorts as it goes, so the lines may be in any order and the file may hold more
            // than the board does.
            Add(*entry);
        } else if (!IsBlank(line)) {
            ++passedOver;
        }
    }
    return passedOver;
}

void LocalLeaderboard::LeaveAsItIs(const std::string& why) {
    m_leftAsItIs = true;
    engine::Log(engine::LogLevel::Warning, kTag,
                "%s is left as it is, and this session's scores are not written to it: %s",
                m_file.c_str(), why.c_str());
}

// Scores are strictly descending, and the first entry with a given score keeps its time. With 900,
// 700 and 400 on the board, 700 changes nothing and 500 goes in before 400. On a full board, a
// score below the rest is inserted last and removed again at once.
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
    // After a failed write the entry is still in memory. When the same score is sent again, Add()
    // ignores it as a repeat, but Save() runs once more and can still write it.
    if (QLX::ReplaceFile(m_file.c_str(),
                         {reinterpret_cast<const unsigned char*>(text.data()), text.size()})) {
        return true;
    }
    engine::Log(engine::LogLevel::Error, "leaderboard", "could not write %s", m_file.c_str());
    return false;
}
