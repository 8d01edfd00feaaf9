/*
 * Plays the game through a child process that takes one command a line and answers in lines of
 * JSON. Every command goes through Try, which writes it and then lets ReadReply gather the answers
 * until "done" or "error"; on the way a "state" line replaces m_state and requests pile up in
 * m_requests. Time in the game passes only by commands, so waiting means running a few frames and
 * looking again. The higher steps, such as Click or PlayRound, are built from these waits and
 * touches. The data folder belongs to the Game and not to the process, so saves outlast a restart.
 */
#include "play/Game.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <stdexcept>

using rapidjson::Value;
using std::to_string;

namespace {

constexpr int kWorldHeight = 1024;
constexpr int kFramesPerLook = 5;
// A minute of play at 60 frames a second.
constexpr int kLongestWait = 60 * 60;  ///< Frames.

// Turns an argument into text so that calls can be compared as strings: true gives "true" and 5
// gives "5". A number has to be a whole one that fits an int.
std::string TextOf(const Value& value) {
    if (value.IsBool()) return value.GetBool() ? "true" : "false";
    return value.IsString() ? value.GetString() : to_string(value.GetInt());
}

// Builds a new state from each line, so buttons of an earlier look do not linger. Every field read
// here has to be in the line.
Game::State ReadState(const Value& line) {
    Game::State state{
        .frame = line["frame"].GetInt(),
        .screen = line["screen"].GetString(),
        .paused = line["paused"].GetBool(),
        .card = line["card"].GetBool(),
        .notice = line["notice"].GetString(),
        .location = line["location"].GetInt(),
        .hero = line["hero"].GetInt(),
        .cash = line["cash"].GetInt(),
        .best = line["best"].GetInt(),
        .sound = line["sound"].GetBool(),
        .score = line["score"].GetInt(),
        .airs = line["airs"].GetInt(),
    };
    for (const Value& b : line["buttons"].GetArray()) {
        state.buttons.push_back({b["picture"].GetString(), b["x"].GetInt(), b["y"].GetInt()});
    }
    return state;
}

void ReadRequest(const std::string& event, const Value& line, Game::Requests& requests) {
    if (event == "sound") {
        // Both lists grow together: entry i of soundFrames belongs to entry i of sounds.
        requests.sounds.push_back(static_cast<SoundEvent>(line["id"].GetUint()));
        requests.soundFrames.push_back(line["frame"].GetInt());
    } else if (event == "score") {
        requests.scores.push_back(line["value"].GetInt());
    } else if (event == "analytics") {
        Game::Params params;
        for (const auto& [name, value] : line["params"].GetObject()) {
            params[name.GetString()] = value.GetString();
        }
        requests.analytics.push_back({line["name"].GetString(), params});
    } else if (event == "java") {
        std::vector<std::string> args;
        for (const Value& argument : line["args"].GetArray()) args.push_back(TextOf(argument));
        requests.java.push_back({line["method"].GetString(), args});
    } else {
        // An event that is not handled above fails the test, so a new kind in the host needs a
        // branch here.
        throw std::runtime_error("unknown event " + event);
    }
}

}  // namespace

// The result points into buttons, so it is good only until this state is changed or replaced, as
// the next Look does to m_state. Null when no button has the picture; the first one when several
// do.
const Game::Button* Game::State::Find(const std::string& picture) const {
    const auto found = std::ranges::find(buttons, picture, &Button::picture);
    return found == buttons.end() ? nullptr : &*found;
}

std::vector<Game::Params> Game::Requests::Events(const std::string& name) const {
    std::vector<Params> found;
    for (const Analytics& event : analytics) {
        if (event.name == name) found.push_back(event.params);
    }
    return found;
}

std::vector<std::vector<std::string>> Game::Requests::Calls(const std::string& method) const {
    std::vector<std::vector<std::string>> found;
    for (const JavaCall& call : java) {
        if (call.method == method) found.push_back(call.args);
    }
    return found;
}

int Game::Requests::Count(SoundEvent sound) const {
    return static_cast<int>(std::ranges::count(sounds, sound));
}

Game::Game() : Game(Setup{}) {}

Game::Game(Setup setup) : m_setup(std::move(setup)) {
    // The save has to be in the folder before Start, because the process is given that folder when
    // it is launched.
    if (!m_setup.save.empty()) m_data.Write("vertigan.save", m_setup.save);
    Start();
}

Game::~Game() {
    Stop();
}

void Game::Restart() {
    Stop();
    Start();
}

int Game::WaitForEnd() {
    const int status = m_process->Wait();
    // Without a process Stop has nothing to check, so the destructor does not complain of the
    // failing status that the caller asked for.
    m_process.reset();
    return status;
}

std::optional<std::string> Game::Try(const std::string& command) {
    m_process->WriteLine(command);
    return ReadReply();
}

void Game::Run(const std::string& command) {
    if (const auto error = Try(command)) throw std::runtime_error(*error);
}

void Game::Frames(int count) {
    Run("frames " + to_string(count));
}

const Game::State& Game::Look() {
    Run("look");
    // A reference to the one state that the next Look overwrites; copy what has to last.
    return m_state;
}

std::string Game::Shot() {
    Run("shot " + m_data.PathOf("shot.png"));
    // The file is complete once the command is done. Each shot overwrites the one before.
    return m_data.Read("shot.png");
}

void Game::WaitUntil(const std::string& what, const std::function<bool(const State&)>& condition) {
    // Looks before running any frames, so a condition that already holds costs no time in the
    // game. One that never holds throws after 3605 frames, the first multiple of 5 beyond the
    // limit.
    for (int waited = 0; !condition(Look()); waited += kFramesPerLook) {
        if (waited > kLongestWait) throw std::runtime_error("waited in vain for " + what);
        Frames(kFramesPerLook);
    }
}

void Game::WaitForScreen(const std::string& screen) {
    WaitUntil(screen, [&](const State& state) { return state.screen == screen; });
}

void Game::WaitForButton(const std::string& picture) {
    WaitUntil(picture, [&](const State& state) { return state.Find(picture) != nullptr; });
}

void Game::Touch(const std::string& command, int x, int y) {
    // Both axes scale by the height, since the world's width depends on the shape of the view. In
    // a view of 144x256, the world point (100, 240) becomes pixel (72 + 25, 128 + 60) = (97, 188).
    Run(command + " " + to_string(m_setup.width / 2 + x * m_setup.height / kWorldHeight) + " " +
        to_string(m_setup.height / 2 + y * m_setup.height / kWorldHeight));
}

void Game::TapAt(int x, int y) {
    for (const char* command : {"press", "release"}) {
        Touch(command, x, y);
        // A frame after each command lets the game see the press and the release apart.
        Frames(1);
    }
}

void Game::Click(const std::string& picture) {
    WaitForButton(picture);
    // The wait ended on a look that held the button, so Find cannot return null here.
    const Button button = *m_state.Find(picture);
    // Undoes the conversion in Touch: pixel (97, 188) of a view of 144x256 turns back into (100,
    // 240). The product comes before the division, so that integers lose little.
    TapAt((button.x - m_setup.width / 2) * kWorldHeight / m_setup.height,
          (button.y - m_setup.height / 2) * kWorldHeight / m_setup.height);
}

void Game::ThrowListToTheEnd() {
    for (int i = 0; i < 3; ++i) {
        Touch("press", 0, 240);
        // Five moves, from 140 up to -260, one each frame, so that the list gets a speed before
        // the release. The 150 frames afterwards let it run on.
        for (int y = 140; y > -300; y -= 100) {
            Touch("move", 0, y);
            Frames(1);
        }
        Touch("release", 0, -260);
        Frames(150);
    }
}

void Game::GoBack() {
    Click("back_button");
    // The play button shows that the menu is back.
    WaitForButton("play_button");
}

void Game::StartRound() {
    WaitForScreen("menu");
    Click("play_button");
    WaitForScreen("round");
}

void Game::PlayToSummary(int airs) {
    Run("autoplay " + to_string(airs));
    WaitForButton("share_button");
}

void Game::PlayRound(int airs) {
    StartRound();
    PlayToSummary(airs);
    // On the summary this button leads to the menu and not into another round, hence the wait for
    // that screen.
    Click("play_button");
    WaitForScreen("menu");
}

void Game::Start() {
    std::vector<std::string> command{VERTIGAN_DRIVE,
                                     "--size",
                                     to_string(m_setup.width) + "x" + to_string(m_setup.height),
                                     "--seed",
                                     to_string(m_setup.seed),
                                     "--data",
                                     m_data.Path()};
    if (!m_setup.assets.empty()) command.insert(command.end(), {"--assets", m_setup.assets});
    m_process = std::make_unique<Process>(command);
    // The host reports once before it takes commands. Left unread, that reply would be taken for
    // the answer to the first command, and every later answer would be one behind.
    ReadReply();
}

void Game::Stop() {
    if (!m_process) return;
    // An expectation and not an exception, because the destructor calls this too.
    EXPECT_EQ(m_process->Wait(), 0) << "the exit status of vertigan-drive";
}

// Nothing means success and a text is the error's message. Output that ends before either one
// means that the process is gone, which throws.
std::optional<std::string> Game::ReadReply() {
    while (const std::optional<std::string> text = m_process->ReadLine()) {
        rapidjson::Document line;
        if (!line.Parse(text->c_str()).IsObject()) throw std::runtime_error("no JSON: " + *text);
        const std::string event = line["event"].GetString();
        if (event == "error") return line["message"].GetString();
        if (event == "done") {
            // Replaced by each command that is done, so Draws tells of the latest one.
            m_draws = line["draws"].GetInt();
            return std::nullopt;
        }
        if (event == "state") {
            m_state = ReadState(line);
        } else {
            ReadRequest(event, line, m_requests);
        }
    }
    throw std::runtime_error("vertigan-drive has ended");
}
