/*
 * Finishes the start-up, then passes frames, input and drawing to the current scene. Scene changes
 * are requests: `SetNextScene` stores an id, and the next `SceneFrame` makes the switch instead of
 * running the old scene. `SceneEnter` has to come before the first `SceneRender`, since it creates
 * the shared vertex buffers that drawing advances. Suspending and resuming wrap the sound system
 * and the player's record around the time in the background.
 */
#include "app/SceneDirector.h"

#include "app/MenuScene.h"
#include "app/Session.h"
#include "framework/core/QLXPlatform.h"
#include "framework/core/Random.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/VertexBuffer.h"
#include "framework/resources/ResourceLoader.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "services/social/ScoreMonitor.h"
#include "services/sound/Sound.h"
#include "shell/scene/GameGlobals.h"
#include "shell/scene/GameTime.h"
#include "shell/scene/View.h"

using namespace QLX;

namespace {

constexpr int kUIVertices = 4096;
constexpr int kScreenVertices = 16384;
/// A frame that took longer, in seconds, was a stall: the game does not catch up with it.
constexpr double kLongestFrame = 0.25;

VertexBuffer* CreateStreamBuffer(int vertices) {
    return Graphics::Ref().CreateVertexBuffer(vertices, Vertex::kTraits, USAGE_STREAM);
}

void CreateSharedBuffers() {
    VB::pUIVB = CreateStreamBuffer(kUIVertices);
    VB::pMenuVB = CreateStreamBuffer(kScreenVertices);
    VB::pGameVB = CreateStreamBuffer(kScreenVertices);
}

void SeedGenerators() {
    g_rng.SetKey(QLXPlatform::GetRandom());
    g_rngWord.SetKey(QLXPlatform::GetRandom());
    g_rngFast.SetKey(QLXPlatform::GetRandom());
}

void Keep(CString<char>& failure, const LoadResult& loaded) {
    // The first failure wins; later ones are often only its results.
    if (failure.IsEmpty()) failure = loaded.firstFailure;
}

/// Empty when all was read, else what was said of the first thing that was not.
CString<char> LoadStartupContent() {
    // Read once, so that a failed load is not tried again for each node.
    CString<char> failure = LoadResourceXML().firstFailure;
    Keep(failure, RequireListNodes(kResourceListName, g_resXml,
                                   {L"Resources/Startup", L"Resources/LoadXML"}));
    ResourceScript script;
    script.AddNode(g_resXml.FindNode(L"Resources/Startup"));
    script.AddNode(g_resXml.FindNode(L"Resources/LoadXML"));
    Keep(failure, LoadResources(script));
    Keep(failure, GameData::GetInstance()->Initialize());
    for (const SoundBank bank : {SoundBank::Init, SoundBank::Main}) {
        // `LoadBank` stands first in the test, so both banks are tried even after an earlier
        // failure.
        if (!Sound::LoadBank(bank) && failure.IsEmpty()) {
            failure.Format("cannot read the sound bank %u", static_cast<unsigned>(bank));
        }
    }
    return failure;
}

void ApplySoundSwitches() {
    const UserData user = *SaveState::GetInstance()->GetUserData();
    // Only a switch that is off posts an event; nothing is posted for one that is on.
    if (!user.soundOn) Sound::PostEvent(SoundEvent::EffectsOff);
    if (!user.musicOn) Sound::PostEvent(SoundEvent::MusicOff);
}

void StartScoreMonitor() {
    g_scoreMonitor.Initialize(GetGameString(L"Leaderboard_alltime"));
    JexGameCenter::GetInstance()->SetCallback(&g_scoreMonitor);
}

}  // namespace

SceneDirector::SceneDirector() {
    AddScene(SCENE_MENU, std::make_unique<MenuScene>());
    LoadGameData();
}

void SceneDirector::AddScene(SCENEID id, std::unique_ptr<IScene> scene) {
    // The array may move its entries when it grows, but the scenes stay where they are on the
    // heap, so `m_current` remains valid.
    m_scenes.Push({std::move(scene), id});
}

IScene* SceneDirector::GetSceneFromId(SCENEID id) const {
    for (const Entry& entry : m_scenes) {
        if (entry.id == id) return entry.scene.get();
    }
    return nullptr;
}

void SceneDirector::SceneEnter() {
    CreateSharedBuffers();
    SeedGenerators();
    ResetCamera();
    m_startupFailure = LoadStartupContent();
    // Again, because reading the record needs to know the locations and heroes.
    LoadGameData();
    ApplySoundSwitches();
    StartScoreMonitor();
    BeginSession();

    // With no current scene, the first switch has nothing to exit.
    m_current = nullptr;
    SetCurrScene(SCENE_NONE);
    SetNextScene(SCENE_MENU);
}

const CString<char>& SceneDirector::GetLoadFailure() const {
    if (!m_startupFailure.IsEmpty()) return m_startupFailure;
    // The cast holds because the constructor adds a `MenuScene` under this id first, and the
    // lookup returns the first match.
    const CString<char>& screen =
        static_cast<const MenuScene&>(*GetSceneFromId(SCENE_MENU)).GetLoadFailure();
    return screen.IsEmpty() ? GetSkinFailure() : screen;
}

void SceneDirector::SceneExit() {
    if (m_current) m_current->SceneExit();
}

void SceneDirector::SceneInput() {
    if (m_current && GetNextScene() == SCENE_NONE) m_current->SceneInput();
}

void SceneDirector::SceneFrame(double dt) {
    g_scoreMonitor.Update(static_cast<float>(dt));
    RebuildView();
    if (GetNextScene() != SCENE_NONE) {
        SwitchScene();
    } else if (m_current) {
        // A frame of 0.25 s is passed on whole, while one of 0.3 s counts as 0. The score monitor
        // above still gets the full time.
        m_current->SceneFrame(dt > kLongestFrame ? 0 : dt);
    }
}

void SceneDirector::SceneRender() {
    if (m_current) m_current->SceneRender();
    // The buffers move on to their next frame even when no scene has drawn.
    for (VertexBuffer* buffer : {VB::pUIVB, VB::pMenuVB, VB::pGameVB}) buffer->NextFrame();
}

void SceneDirector::Suspend() {
    // The record is saved before anything else is done for the pause.
    SuspendSession();
    if (!IsGamePaused()) {
        // One more frame, so that the screen sees the pause before the application stops.
        PauseGame(true);
        SceneFrame(0);
    }
    Sound::PostEvent(SoundEvent::EnterBackground);
    // The engine's frames have already stopped, so the sound system is updated by hand to handle
    // the event before it is suspended. `Resume` goes the other way round: it wakes the sound
    // system first and then posts.
    Sound::UpdateSystem(0);
    Sound::Suspend();
}

void SceneDirector::Resume() {
    ResumeSession();
    Sound::Resume();
    Sound::PostEvent(SoundEvent::EnterForeground);
    Sound::UpdateSystem(0);
}

void SceneDirector::SwitchScene() {
    SceneExit();
    m_current = GetSceneFromId(GetNextScene());
    // Cleared before `SceneEnter`, so that a scene which asks for another one while entering does
    // not lose its request. An unknown id leaves no current scene, and frames, input and drawing
    // then skip it.
    SetNextScene(SCENE_NONE);
    if (!m_current) return;
    m_current->SceneEnter();
    m_current->SceneFrame(0);
}

std::unique_ptr<GameLayer> CreateGameLayer(AppLayer* appLayer) {
    auto director = std::make_unique<SceneDirector>();
    director->SetAppLayer(appLayer);
    return director;
}

void DeleteGameLayer(std::unique_ptr<GameLayer> layer) {
    layer.reset();
}
