#pragma once

/// What the frame loop drives.
class IScene {
public:
    virtual ~IScene() = default;

    virtual void SceneEnter() = 0;
    virtual void SceneExit() = 0;
    /// An input device has changed: its current state differs from its saved one.
    virtual void SceneInput() = 0;
    /// `dt` is in seconds.
    virtual void SceneFrame(double dt) = 0;
    virtual void SceneRender() = 0;
};
