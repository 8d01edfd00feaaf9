#pragma once

namespace engine {

/// The least number of bits wanted for each pixel of the frame.
struct FrameFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;

    bool operator==(const FrameFormat&) const = default;
};

/// What the engine runs. Every call comes on the GL thread.
class Application {
public:
    virtual ~Application() = default;

    /// Asked once, before `Launch`.
    virtual FrameFormat RequestFrameFormat() const = 0;
    /// Sets the view up and runs the first scene. False when the application cannot start.
    virtual bool Launch() = 0;
    virtual void EnterBackground() = 0;
    virtual void EnterForeground() = 0;
};

}  // namespace engine
