#pragma once

#include "shell/scene/IScene.h"

class AppLayer;

/// The game as the platform sees it.
class GameLayer : public IScene {
public:
    virtual void SetAppLayer(AppLayer* /*layer*/) {}
    /// The application goes to the background.
    virtual void Suspend() {}
    virtual void Resume() {}
    virtual void AddSession() {}
    /// The answers to `AppLayer::GetUserImage`.
    virtual void UserImage(const void* /*data*/, unsigned /*size*/) {}
    virtual void UserImage(int /*result*/) {}
    /// The answer to `AppLayer::ShowMessage`.
    virtual void MessageResponse(int /*id*/, int /*button*/) {}
};

/// The scene director. Null until the root node has made it.
inline GameLayer* gDirector = nullptr;

inline GameLayer* GetGameLayer() {
    return gDirector;
}
