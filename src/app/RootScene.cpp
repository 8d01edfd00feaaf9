/*
 * Brings the game up inside the engine and then forwards the engine's events to the scene
 * director. `create` runs the steps in a fixed order: services and the resource key, pixel units,
 * the camera, the director, and last the listeners that refer to the director. After that,
 * `Update` advances the director and `Draw` queues a command that renders it.
 */
#include "app/RootScene.h"

#include "app/SceneDirector.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/TransformBytes.h"
#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "services/analytics/FlurryLib.h"
#include "services/social/JexGameCenter.h"
#include "services/sound/Sound.h"
#include "shell/input/InputHandlers.h"

using namespace QLX;

namespace {

constexpr int kListenerPriority = 1;

// The camera's lens is cancelled out, so these only have to give a matrix that can be inverted.
constexpr float kFieldOfView = 60;
constexpr float kAspect = 0.5f;
constexpr float kCameraNear = 160;
constexpr float kCameraFar = 5000;

void StartServices() {
    JexGameCenter::GetInstance();
    FlurryLib::GetInstance()->Initialize("");
    FlurryLib::GetInstance()->StartSession();

    // The key has to be derived before the sound system starts, which takes its bytes along with
    // the path of the pack.
    g_resKey = DerivePackKey();
    const FileName pack = GetResourcePath(kResourcePackName);
    Sound::InitializeSystem("sound/", pack.GetFullPath().GetString(), g_resKey.GetData(),
                            g_resKey.GetCount());
}

void MeasureInPixels() {
    engine::View& view = engine::Engine::Get().GetView();
    const engine::Size frame = view.FrameSize();
    // Design size equals frame size, so a 1080 by 1920 frame is 1080 by 1920 units. This replaces
    // the resolution set at launch.
    view.SetDesignResolution(frame, engine::ResolutionPolicy::ExactFit);
    SetDisplaySize(frame.width, frame.height);
}

void RestoreGraphics() {
    // The device comes back first, because the textures are reloaded into it.
    Graphics::Ref().Restore();
    ReloadTextures();
}

}  // namespace

std::unique_ptr<engine::Scene> RootScene::createScene() {
    auto scene = std::make_unique<engine::Scene>();
    scene->AddChild(create());
    return scene;
}

std::unique_ptr<RootScene> RootScene::create() {
    auto node = std::make_unique<RootScene>();
    StartServices();
    MeasureInPixels();
    node->AddIdentityCamera();
    node->StartDirector();
    node->ConnectToEngine();
    return node;
}

RootScene::~RootScene() {
    // The body runs before the members are destroyed, so the sound system ends while the director
    // still exists, and `gDirector` is cleared before its target goes.
    Sound::FinalizeSystem();
    gDirector = nullptr;
}

void RootScene::menuCloseCallback(engine::Node* /*sender*/) {
    engine::Engine::Get().RequestExit();
}

void RootScene::Update(float dt) {
    m_director->SceneFrame(dt);
}

void RootScene::Draw(engine::RenderQueue& queue) {
    queue.Add(m_renderCommand);
}

/// `Graphics` brings the real view and projection, so the engine must add none of its own.
void RootScene::AddIdentityCamera() {
    auto camera = std::make_unique<engine::Camera>(kFieldOfView, kAspect, kCameraNear, kCameraFar);
    Transform inverse = ToTransform(camera->Projection());
    inverse.InvertMatrix();
    camera->SetAdditionalProjection(ToMatrix(inverse));
    camera->SetFlag(engine::kFirstUserCamera);
    AddChild(std::move(camera));
    SetCameraMask(engine::kFirstUserCamera);
}

void RootScene::StartDirector() {
    m_director = std::make_unique<SceneDirector>();
    // Set before `SceneEnter`, so that start-up code can already reach the director.
    gDirector = m_director.get();
    m_director->SceneEnter();
    // `SceneEnter` only asks for the menu scene. This frame of no length makes the switch, so
    // there is a current scene before the first draw.
    m_director->SceneFrame(0);
}

void RootScene::ConnectToEngine() {
    // Capturing `this` holds because the node lives on the heap and only its owning pointer moves.
    m_renderCommand = [this] { m_director->SceneRender(); };

    engine::EventDispatcher& events = engine::Engine::Get().Events();
    events.AddContextListener(RestoreGraphics, kListenerPriority);
    events.AddTouchListener(MakeTouchListener(*m_director), kListenerPriority);
    events.AddKeyListener(MakeKeyListener(*m_director), kListenerPriority);

    Schedule("Sound::UpdateSystem", Sound::UpdateSystem);
    ScheduleUpdate();
}
