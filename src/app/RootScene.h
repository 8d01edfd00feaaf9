#pragma once

#include <memory>

#include "platform/engine/Node.h"

class GameLayer;

/// The game's one node in the engine's scene. It starts the services and the scene director, and
/// from then on hands the director the engine's frames, drawing and input.
class RootScene : public engine::Node {
public:
    static std::unique_ptr<engine::Scene> createScene();
    /// Runs the game's start-up.
    static std::unique_ptr<RootScene> create();
    ~RootScene() override;

    /// Asks the engine to end the application.
    void menuCloseCallback(engine::Node* sender);

protected:
    void Update(float dt) override;
    void Draw(engine::RenderQueue& queue) override;

private:
    void AddIdentityCamera();
    void StartDirector();
    void ConnectToEngine();

    std::unique_ptr<GameLayer> m_director;
    engine::RenderCommand m_renderCommand;
};
