#pragma once

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Image.h"

namespace engine {

class FrameBuffer;
class Window;

/// How the design resolution is mapped onto a frame of another shape.
enum class ResolutionPolicy {
    /// Stretched to the frame.
    ExactFit,
    /// Scaled evenly until it covers the frame, and cropped.
    NoBorder,
};

/// The frame that the application draws, of a size fixed at start, and the window that shows it,
/// letterboxed when their shapes differ.
class View {
public:
    /// Null, with the reason in `error`, on failure.
    static std::unique_ptr<View> Create(std::unique_ptr<Window> window, Size frameSize,
                                        std::string& error);
    ~View();

    void SetTitle(const std::string& title);
    /// In pixels.
    Size FrameSize() const { return m_frameSize; }
    /// The units of touches and the extent of the viewport. At first, the frame size.
    void SetDesignResolution(Size size, ResolutionPolicy policy);
    Size DesignResolution() const { return m_designSize; }

    /// In the units of mouse events. A finger's position is a fraction of it.
    Size WindowSize() const;
    /// The frame pixel under a point of the window; outside the frame on the black bars.
    Point WindowToFrame(Point point) const;
    Point FrameToDesign(Point point) const;

    /// The frame as last drawn, also after a lost context.
    Image ReadFrame() const;
    bool SaveFrame(const std::string& pngPath) const;

private:
    friend class Engine;

    View(std::unique_ptr<Window> window, Size frameSize);

    bool SetFormat(const FrameFormat& format);
    bool RecreateContext();
    bool BuildFrameBuffer(Image contents);
    void BeginFrame();
    void Present();
    void TargetFrame();

    std::unique_ptr<Window> m_window;
    std::unique_ptr<FrameBuffer> m_frameBuffer;
    FrameFormat m_format;
    Size m_frameSize;
    Size m_designSize;
    Rect m_viewport;
    bool m_shown = false;
};

}  // namespace engine
