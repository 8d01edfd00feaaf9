#pragma once

#include <memory>

#include "framework/core/Array.h"
#include "framework/core/CString.h"
#include "shell/scene/GameLayer.h"
#include "shell/scene/SceneId.h"

/// The one object through which the root node drives the game. It finishes the start-up, runs the
/// current scene, and keeps the player's record safe while the application is in the background.
class SceneDirector : public GameLayer {
public:
    /// Makes the scenes and loads the save file.
    SceneDirector();

    void AddScene(SCENEID id, std::unique_ptr<IScene> scene);
    /// The first scene with that id, or null.
    IScene* GetSceneFromId(SCENEID id) const;

    /// The rest of the start-up. The next `SceneFrame` switches to the menu scene.
    void SceneEnter() override;
    /// What the start-up or the first load screen could not read, or the pictures of the location
    /// or hero chosen since, as said on standard error; empty while the game has all that it
    /// needs. A host stops the game when it is not.
    const QLX::CString<char>& GetLoadFailure() const;
    void SceneExit() override;
    void SceneInput() override;
    void SceneFrame(double dt) override;
    void SceneRender() override;

    /// A round that this pauses stays paused after `Resume`, until the player goes on.
    void Suspend() override;
    void Resume() override;

private:
    struct Entry {
        std::unique_ptr<IScene> scene;
        SCENEID id = SCENE_NONE;
    };

    void SwitchScene();

    QLX::Array<Entry> m_scenes;
    IScene* m_current = nullptr;
    QLX::CString<char> m_startupFailure;
};

std::unique_ptr<GameLayer> CreateGameLayer(AppLayer* appLayer);
void DeleteGameLayer(std::unique_ptr<GameLayer> layer);
