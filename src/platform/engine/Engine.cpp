/*
 * Ties window, view, scene and application together and carries out the frames that the host asks
 * for. The factories refuse a second engine, open a window and build the view on it, and Launch
 * then takes the application. A frame runs from the scene's update through drawing, overlay and
 * captures to presentation.
 */
#include "platform/engine/Engine.h"

#include <GLES2/gl2.h>

#include <utility>

#include "platform/engine/Files.h"
#include "platform/engine/Window.h"

namespace engine {
namespace {

Engine* g_engine = nullptr;

bool NoneRunning(std::string& error) {
    if (g_engine) error = "an engine is already running";
    return !g_engine;
}

}  // namespace

std::unique_ptr<Engine> Engine::CreateWindowed(Size shape, std::string& error) {
    std::unique_ptr<Window> window = NoneRunning(error) ? Window::Open(shape, error) : nullptr;
    if (!window) return nullptr;
    // Read before the window is moved into Create, since the pointer is empty after that.
    const Size frameSize = window->SizeInPixels();
    return Create(std::move(window), frameSize, /*windowed=*/true, error);
}

std::unique_ptr<Engine> Engine::CreateOffscreen(Size frameSize, std::string& error) {
    std::unique_ptr<Window> window = NoneRunning(error) ? Window::OpenOffscreen(error) : nullptr;
    if (!window) return nullptr;
    return Create(std::move(window), frameSize, /*windowed=*/false, error);
}

std::unique_ptr<Engine> Engine::Create(std::unique_ptr<Window> window, Size frameSize,
                                       bool windowed, std::string& error) {
    std::unique_ptr<View> view = View::Create(std::move(window), frameSize, error);
    if (!view) return nullptr;
    return std::unique_ptr<Engine>(new Engine(std::move(view), windowed));
}

Engine::Engine(std::unique_ptr<View> view, bool windowed)
    : m_view(std::move(view)), m_windowed(windowed) {
    g_engine = this;
}

Engine::~Engine() {
    // Their destructors may still use the engine.
    m_scene.reset();
    m_application.reset();
    // Cleared only now, so that Get still works in the destructors run above. The view is a member
    // and goes after this body, so they still have it too.
    g_engine = nullptr;
}

Engine& Engine::Get() {
    return *g_engine;
}

void Engine::CountDraw(int vertices) {
    ++m_statistics.draws;
    m_statistics.vertices += vertices;
}

void Engine::CaptureFrame(const std::string& fileName, CaptureCallback done) {
    m_captures.push_back({WritableDirectory() + fileName, std::move(done)});
}

bool Engine::Launch(std::unique_ptr<Application> application) {
    m_application = std::move(application);
    // The format is settled before the application launches, and a format that the view refuses
    // keeps it from launching at all.
    return m_view->SetFormat(m_application->RequestFrameFormat()) && m_application->Launch();
}

void Engine::StepFrame(float dt) {
    if (!m_animating) return;
    if (m_scene) m_scene->Step(dt);
    DrawFrame();
}

void Engine::DrawFrame() {
    // Counting starts afresh here, so the scene's and the overlay's calls to CountDraw add up to
    // this frame alone.
    m_statistics = {};
    m_view->BeginFrame();
    if (m_scene) m_scene->Render();
    if (m_overlay) m_overlay();
    // Runs after the overlay, so a saved picture includes the host's drawing.
    SaveCaptures();
    Present();
}

void Engine::Present() {
    // With no swap to wait for, a driver would queue frames, and their memory, without limit.
    m_windowed ? m_view->Present() : glFinish();
}

void Engine::DeliverTouch(TouchPhase phase, Touch touch) {
    touch.location = m_view->FrameToDesign(touch.location);
    m_events.DispatchTouch(phase, touch);
}

void Engine::EnterBackground() {
    // The exchange records the state even without an application, and a repeated call finds the
    // flag already set and stops there.
    if (!std::exchange(m_inBackground, true) && m_application) m_application->EnterBackground();
}

void Engine::EnterForeground() {
    if (std::exchange(m_inBackground, false) && m_application) m_application->EnterForeground();
}

bool Engine::LoseContext() {
    if (!m_view->RecreateContext()) return false;
    // Listeners hear of it only once the new context stands, so they can make their GL objects
    // again in it.
    m_events.DispatchContextRecreated();
    return true;
}

void Engine::SaveCaptures() {
    // The list is emptied before any callback runs, so a capture requested inside one waits for
    // the next frame instead of changing the vector under the loop.
    for (const Capture& capture : std::exchange(m_captures, {})) {
        const bool saved = m_view->SaveFrame(capture.path);
        if (capture.done) capture.done(saved, capture.path);
    }
}

}  // namespace engine
