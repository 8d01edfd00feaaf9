#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "host/drive/Driver.h"

class GameUI;

/// The whole game in this process, from a new install at the default size, with its sound mixed.
/// One runs at a time. What does not go as planned throws.
class Run {
public:
    /// While one lives, frames go as ever but cover no pixels, which makes them quick.
    class FastForward {
    public:
        FastForward();
        ~FastForward();
        FastForward(const FastForward&) = delete;
        FastForward& operator=(const FastForward&) = delete;
    };

    /// Starts the game, and draws no frame yet.
    Run();

    Driver& GetDriver() { return *m_driver; }
    const GameUI& GetRound() const;

    /// Up to the last pixel.
    void Frames(int count);
    void WaitUntil(const std::string& what, const std::function<bool()>& condition);
    /// Waits until the button with that picture is there.
    engine::Point WaitForButton(const std::string& picture);
    void Click(const std::string& picture);

    /// Waits for the main menu, and gives the player every location and hero.
    void UnlockEverything();
    /// The same, for a player who is also past the tutorials and has chosen the stadium.
    void SetUpVeteran();
    /// From the main menu. The round is still running afterwards.
    void LandAirs(int airs);
    /// From a round or its summary to the main menu.
    void EndRound();
    /// Taps the summary's share button, and lets the time pass up to the drawing that makes the
    /// GIF.
    void AskToShare();

private:
    std::unique_ptr<Driver> m_driver;
};

/// In this many perfect airs both stands fill up.
inline constexpr int kAirsToFillStands = 36;

/// How long `work` takes by the wall clock.
std::chrono::duration<double> Time(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}
