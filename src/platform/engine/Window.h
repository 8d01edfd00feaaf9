#pragma once

#include <memory>
#include <string>

#include "platform/engine/Geometry.h"

namespace engine {

/// A window of the desktop, or a hidden stand-in that needs no display, with its GL context.
class Window {
public:
    /// Null, with the reason in `error`, when there is no display or no OpenGL ES 2.0.
    /// The window has the proportions of `shape`, fits the display and is hidden until `Show`.
    static std::unique_ptr<Window> Open(Size shape, std::string& error);
    static std::unique_ptr<Window> OpenOffscreen(std::string& error);

    virtual ~Window() = default;

    virtual void SetTitle(const std::string& title) = 0;
    virtual void Show() = 0;
    /// In the units of mouse events.
    virtual Size SizeInPoints() const = 0;
    /// Larger than the size in points on a high-density screen.
    virtual Size SizeInPixels() const = 0;
    virtual void SwapBuffers() = 0;
    /// Destroys the GL context, with all its objects, and makes a new one.
    virtual bool RecreateContext() = 0;
};

}  // namespace engine
