#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/desktop/GameHost.h"
#include "host/desktop/Outside.h"
#include "host/drive/DataFolder.h"
#include "host/drive/Options.h"

class MenuScene;

/// The game offscreen, on a simulated clock and seeded chance, stepped by its caller. Its services
/// are the desktop's, but reach nothing outside the process. A process runs the game only once.
class Driver : private Outside {
public:
    /// Sets everything up short of starting the game, so that the start can be observed.
    /// Null, with one line in `error`, on failure.
    static std::unique_ptr<Driver> Create(const Options& options, std::string& error);
    bool Launch(std::string& error) { return m_host->Launch(error); }

    /// In the background only the clock moves. Ends the run when the game finds that it cannot read
    /// what its first load screen needs.
    void StepFrame();
    /// In view pixels.
    void Touch(engine::TouchPhase phase, engine::Point point);
    void Tap(engine::Point point);

    int64_t GetFrame() const { return m_frame; }
    double GetFrameSeconds() const { return m_frameSeconds; }
    engine::Engine& GetEngine() { return m_host->GetEngine(); }
    DesktopServices& GetServices() { return m_host->GetServices(); }
    /// For watching; the game must be launched.
    const MenuScene& GetScene() const;

private:
    explicit Driver(const Options& options);

    bool OpenInBrowser(const std::string& /*url*/) override { return true; }
    bool CopyToClipboard(const std::string& /*text*/) override { return true; }
    /// The folder is left out, so that the frames do not depend on it.
    std::string DescribePath(const std::string& path) const override;

    DataFolder m_dataFolder;
    std::unique_ptr<GameHost> m_host;
    double m_frameSeconds;
    int64_t m_frame = 0;
};
