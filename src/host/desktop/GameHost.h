#pragma once

#include <memory>
#include <string>

#include "host/desktop/DesktopServices.h"
#include "platform/engine/Engine.h"

class Painter;

/// The game on an engine, with the desktop's services: what the window and the script both run.
class GameHost {
public:
    /// The writable directory must be set by now.
    GameHost(std::unique_ptr<engine::Engine> engine, Outside& outside);
    ~GameHost();

    /// Starts the game. False, with one line for the player in `error`, when it cannot run.
    bool Launch(std::string& error);
    /// Does nothing in the background. False, with one line in `error`, once the game finds that
    /// it cannot read what its first load screen needs.
    bool StepFrame(float dt, std::string& error);

    engine::Engine& GetEngine() { return *m_engine; }
    DesktopServices& GetServices() { return m_services; }

private:
    void DrawOverlay();
    /// Once each time that saves begin to fail.
    void TellOfFailedSave();

    std::unique_ptr<engine::Engine> m_engine;
    Outside& m_outside;
    DesktopServices m_services;
    std::unique_ptr<Painter> m_painter;
    bool m_toldOfFailedSave = false;
};
