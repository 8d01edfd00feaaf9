#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/Process.h"
#include "services/sound/SoundIds.h"
#include "support/TempDir.h"

/// The whole game, played through `vertigan-drive` with a data folder of its own. A command that
/// fails, or a wait that lasts too long, throws and so fails the test.
class Game {
public:
    /// Coordinates are in view pixels.
    struct Button {
        std::string picture;
        int x = 0;
        int y = 0;
    };

    struct State {
        const Button* Find(const std::string& picture) const;

        int frame = 0;
        std::string screen;
        bool paused = false;
        bool card = false;
        /// The host's own lines over the game; empty while none are shown.
        std::string notice;
        int location = 0;
        int hero = 0;
        int cash = 0;
        int best = 0;
        bool sound = false;
        int score = 0;
        int airs = 0;
        std::vector<Button> buttons;
    };

    using Params = std::map<std::string, std::string>;

    struct Analytics {
        std::string name;
        Params params;
    };

    struct JavaCall {
        std::string method;
        std::vector<std::string> args;
    };

    /// What the game asked of the platform, oldest first.
    struct Requests {
        std::vector<Params> Events(const std::string& name) const;
        std::vector<std::vector<std::string>> Calls(const std::string& method) const;
        int Count(SoundEvent sound) const;

        std::vector<SoundEvent> sounds;
        /// The frame in which each of the sounds was posted.
        std::vector<int> soundFrames;
        std::vector<Analytics> analytics;
        std::vector<int> scores;
        std::vector<JavaCall> java;
    };

    /// A small view is drawn quickly.
    struct Setup {
        int width = 144;
        int height = 256;
        int seed = 1;
        /// The bytes of "vertigan.save"; none for a new install.
        std::string save;
        /// A folder of assets in place of the build's.
        std::string assets;
    };

    Game();
    explicit Game(Setup setup);
    ~Game();

    /// Ends the input, so that the game does not get to save, and starts it on the same folder.
    void Restart();
    /// After a command that failed, the exit status of `vertigan-drive`, which then ends.
    int WaitForEnd();

    /// Returns the error's message; nothing when the command was done.
    std::optional<std::string> Try(const std::string& command);
    void Run(const std::string& command);
    void Frames(int count);
    const State& Look();
    /// The bytes of a PNG of the last frame.
    std::string Shot();
    int Draws() const { return m_draws; }

    void WaitUntil(const std::string& what, const std::function<bool(const State&)>& condition);
    void WaitForScreen(const std::string& screen);
    void WaitForButton(const std::string& picture);
    /// In world units: the screen is 1024 tall and its centre is the origin.
    void Touch(const std::string& command, int x, int y);
    /// Press, a frame, release, a frame.
    void TapAt(int x, int y);
    /// Waits for the button with that picture, and taps it.
    void Click(const std::string& picture);
    /// The list of locations or heroes that is open.
    void ThrowListToTheEnd();
    /// From a screen that the main menu has opened.
    void GoBack();

    /// From the title or the main menu.
    void StartRound();
    /// Lands so many airs perfectly, then stops tapping, and waits for the summary.
    void PlayToSummary(int airs);
    /// From the title or the main menu to the main menu.
    void PlayRound(int airs);

    /// Since the last call, over restarts too.
    Requests TakeRequests() { return std::exchange(m_requests, {}); }
    const TempDir& Data() const { return m_data; }

private:
    void Start();
    void Stop();
    std::optional<std::string> ReadReply();

    Setup m_setup;
    TempDir m_data;
    std::unique_ptr<Process> m_process;
    State m_state;
    Requests m_requests;
    int m_draws = 0;
};
