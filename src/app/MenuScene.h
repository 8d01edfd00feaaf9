#pragma once

#include "framework/graphics/Renderer.h"
#include "framework/resources/ResourceScript.h"
#include "game/round/GameUI.h"
#include "menus/LoadScreen.h"
#include "menus/MainMenu.h"
#include "shell/scene/IScene.h"

/// The game's only scene. It runs one screen at a time as the root of the UI tree, and cuts the
/// frames' time into fixed simulation steps for it.
class MenuScene : public IScene {
public:
    /// After the first load, `Load` is only the one frame between a round and the main menu.
    enum class Stage { Load, Menu, Round };

    MenuScene();

    void SceneEnter() override;
    void SceneExit() override;
    void SceneInput() override;
    void SceneFrame(double dt) override;
    void SceneRender() override;

    Stage GetStage() const { return m_stage; }
    /// Where a touch would enter the UI tree now.
    const UIElement& GetInputElement() const { return *m_root->GetInputElement(); }
    const GameUI& GetGameUI() const { return m_gameUI; }
    const QLX::CString<char>& GetLoadFailure() const { return m_loadScreen.GetLoadFailure(); }

private:
    void Simulate(float dt);
    void AdvanceStage();

    QLX::ResourceScript m_script;
    QLX::Renderer m_renderer;
    LoadScreen m_loadScreen;
    MainMenu m_mainMenu;
    GameUI m_gameUI;
    UIElement* m_root = &m_loadScreen;
    Stage m_stage = Stage::Load;
    float m_unsimulatedTime = 0;
};
