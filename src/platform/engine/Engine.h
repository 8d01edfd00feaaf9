#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Events.h"
#include "platform/engine/Node.h"
#include "platform/engine/View.h"

namespace engine {

struct DrawStatistics {
    int draws = 0;
    int vertices = 0;
};

/// Runs an application in a view. The loop is the host's: it creates the engine, launches the
/// application, and then delivers frames, input and life-cycle events, all on one thread.
/// One engine exists at a time.
class Engine {
public:
    /// A window with the proportions of `shape` (9 x 16, say), as large as fits the display; it
    /// appears with the first frame. The frame size is its size in pixels at this moment.
    /// Null, with one line for the player in `error`, on failure.
    static std::unique_ptr<Engine> CreateWindowed(Size shape, std::string& error);
    /// Needs no display.
    static std::unique_ptr<Engine> CreateOffscreen(Size frameSize, std::string& error);

    /// Destroys the scene, then the application, then the GL context.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// An engine must exist.
    static Engine& Get();

    // For the application.

    View& GetView() { return *m_view; }
    EventDispatcher& Events() { return m_events; }
    /// Not to be called during a frame.
    void RunScene(std::unique_ptr<Scene> scene) { m_scene = std::move(scene); }
    void SetFrameInterval(double seconds) { m_frameInterval = seconds; }
    void StopAnimation() { m_animating = false; }
    void StartAnimation() { m_animating = true; }
    void RequestExit() { m_exitRequested = true; }
    void CountDraw(int vertices);

    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;
    /// Saves the next finished frame as a PNG of that name in the writable directory.
    void CaptureFrame(const std::string& fileName, CaptureCallback done);

    // For the host.

    /// False when the application refuses to start.
    bool Launch(std::unique_ptr<Application> application);
    /// Updates the scene by `dt` seconds and draws it. Does nothing while the animation is stopped.
    void StepFrame(float dt);
    /// Clears colour and depth, draws the scene as it stands and the overlay, and presents them.
    void DrawFrame();
    /// Shows the last frame again, as a window that was resized or uncovered needs.
    void Present();
    /// The host's own drawing, run over the scene in every frame.
    void SetOverlay(RenderCommand overlay) { m_overlay = std::move(overlay); }

    /// `touch.location` is in frame pixels.
    void DeliverTouch(TouchPhase phase, Touch touch);
    void DeliverKey(int keyCode, bool pressed) { m_events.DispatchKey(keyCode, pressed); }
    /// These two tell the application only of a change.
    void EnterBackground();
    void EnterForeground();
    /// Destroys the GL context, makes a new one and tells the listeners. After a failure the
    /// engine can only be destroyed.
    bool LoseContext();

    double FrameInterval() const { return m_frameInterval; }
    bool IsAnimating() const { return m_animating; }
    bool IsInBackground() const { return m_inBackground; }
    bool IsExitRequested() const { return m_exitRequested; }
    /// Of the frame drawn last, or so far in the frame being drawn.
    const DrawStatistics& Statistics() const { return m_statistics; }

private:
    struct Capture {
        std::string path;
        CaptureCallback done;
    };

    Engine(std::unique_ptr<View> view, bool windowed);
    static std::unique_ptr<Engine> Create(std::unique_ptr<Window> window, Size frameSize,
                                          bool windowed, std::string& error);
    void SaveCaptures();

    std::unique_ptr<View> m_view;
    EventDispatcher m_events;
    std::unique_ptr<Application> m_application;
    std::unique_ptr<Scene> m_scene;
    RenderCommand m_overlay;
    std::vector<Capture> m_captures;
    DrawStatistics m_statistics;
    double m_frameInterval = 1.0 / 60;
    bool m_windowed;
    bool m_animating = true;
    bool m_inBackground = false;
    bool m_exitRequested = false;
};

}  // namespace engine
