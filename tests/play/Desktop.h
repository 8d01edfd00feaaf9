#pragma once

#include <memory>
#include <string>
#include <vector>

#include "play/Process.h"
#include "support/TempDir.h"

/// The real `vertigan` in a window on an X server of its own, with a home of its own. Points are
/// fractions of the game's frame, wherever that lies in the window.
class Desktop {
public:
    Desktop();
    ~Desktop();

    /// `environment` holds further NAME=VALUE settings. Returns once the window is up.
    void Start(const std::vector<std::string>& environment = {});
    /// Runs a game that is not expected to start. Returns what it printed, then its exit status.
    std::vector<std::string> FailToStart(const std::string& environment,
                                         const std::string& program = VERTIGAN);
    /// Starts a game that is expected to stop by itself, and returns once its window is up.
    void StartToStop(const std::string& program);
    /// Waits a minute at most for that game to end. Returns what it said on standard error, then
    /// its exit status.
    std::vector<std::string> WaitForEnd();
    /// Sends SIGTERM and returns the exit status.
    int Terminate();

    void Resize(int width, int height);
    void Click(double x, double y);
    /// Waits until the frame looks like this PNG, small movements aside. False after a minute.
    bool WaitToLookLike(const std::string& png);

    /// A file of the game's, or empty.
    std::string ReadData(const std::string& name) const { return m_home.Read("vertigan/" + name); }
    void WriteData(const std::string& name, const std::string& bytes) const {
        m_home.Write("vertigan/" + name, bytes);
    }

private:
    struct Area {
        int x, y, width, height;
    };

    void Launch(const std::vector<std::string>& command);
    /// The first line that the shell command prints.
    std::string Run(const std::string& command) const;
    Area GetFrameArea() const;

    TempDir m_home;
    Process m_server;
    std::string m_display;
    std::unique_ptr<Process> m_game;
    std::string m_window;
};
