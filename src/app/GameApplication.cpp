/*
 * Connects the engine's application callbacks to the game. `Launch` prepares the view and the
 * drawing device, then runs the root scene, whose creation also sets `gDirector`. The background
 * and foreground calls stop and restart the engine's frames and pass the event on through that
 * pointer, so they rely on a completed launch.
 */
#include "app/GameApplication.h"

#include "app/RootScene.h"
#include "framework/graphics/Graphics.h"
#include "framework/resources/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "shell/scene/GameLayer.h"

using namespace QLX;

namespace {

constexpr double kFrameInterval = 1.0 / 60;
/// Holds only until the root node makes one unit one pixel.
constexpr engine::Size kDesignResolution{768, 1024};

}  // namespace

GameApplication::GameApplication() = default;

GameApplication::~GameApplication() {
    // The textures have to go while there is still a device and a context.
    Resources::GetInstance()->Purge();
}

engine::FrameFormat GameApplication::RequestFrameFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::Launch() {
    engine::Engine& engine = engine::Engine::Get();
    engine.GetView().SetTitle("Vertigan");
    engine.SetFrameInterval(kFrameInterval);
    engine.GetView().SetDesignResolution(kDesignResolution, engine::ResolutionPolicy::NoBorder);

    m_graphics = std::make_unique<Graphics>();
    // Creating the root scene makes vertex buffers and loads resources at once, so the device has
    // to be ready first.
    if (!m_graphics->Initialize()) return false;
    engine.RunScene(RootScene::createScene());
    return true;
}

void GameApplication::EnterBackground() {
    // Frames stop first; `Suspend` then runs the last one it needs by itself.
    engine::Engine::Get().StopAnimation();
    gDirector->Suspend();
}

void GameApplication::EnterForeground() {
    engine::Engine::Get().StartAnimation();
    gDirector->Resume();
}

std::unique_ptr<engine::Application> CreateApplication() {
    engine::Log(engine::LogLevel::Debug, "main", "starting the application");
    return std::make_unique<GameApplication>();
}
