/*
 * Directs drawing into one off-screen frame buffer of fixed size, and copies it to the window,
 * fitted to the window's shape, when a frame is presented. When the pixel format or the GL context
 * changes, the last frame is read back and becomes the contents of a new buffer. Points go from
 * window to frame to design units through two mappings, the second by way of the viewport.
 */
#include "platform/engine/View.h"

#include <algorithm>
#include <utility>

#include "platform/engine/FrameBuffer.h"
#include "platform/engine/Window.h"

namespace engine {
namespace {

/// `point` in a space of size `space` that is spread over `area`.
Point MapInto(Point point, const Rect& area, Size space) {
    const auto map = [](double value, int origin, int extent, int target) {
        // With an area that starts at 50 and is 200 wide, and a space 100 wide, 150 maps to (150 -
        // 50) * 100 / 200 = 50.
        return static_cast<float>((value - origin) * target / extent);
    };
    return {map(point.x, area.x, area.width, space.width),
            map(point.y, area.y, area.height, space.height)};
}

bool IsPossibleFrame(Size size) {
    GLint longest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &longest);
    return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= longest;
}

}  // namespace

std::unique_ptr<View> View::Create(std::unique_ptr<Window> window, Size frameSize,
                                   std::string& error) {
    std::unique_ptr<View> view(new View(std::move(window), frameSize));
    // The size is checked first, so that no image is allocated for a zero, negative or oversized
    // frame.
    if (IsPossibleFrame(frameSize) && view->BuildFrameBuffer(Image(frameSize))) return view;
    error = "OpenGL cannot make a frame of " + std::to_string(frameSize.width) + " x " +
            std::to_string(frameSize.height) + " pixels";
    return nullptr;
}

View::View(std::unique_ptr<Window> window, Size frameSize)
    : m_window(std::move(window)),
      m_frameSize(frameSize),
      m_designSize(frameSize),
      m_viewport{0, 0, frameSize.width, frameSize.height} {}

View::~View() = default;

void View::SetTitle(const std::string& title) {
    m_window->SetTitle(title);
}

void View::SetDesignResolution(Size size, ResolutionPolicy policy) {
    if (size.width <= 0 || size.height <= 0) return;
    m_designSize = size;
    // NoBorder keeps the design's shape, so the viewport may exceed the frame: a 100 x 100 design
    // needs 200 x 200 to cover 200 x 100. ExactFit passes the frame's own shape, which covers it
    // exactly.
    m_viewport = Cover(policy == ResolutionPolicy::NoBorder ? size : m_frameSize, m_frameSize);
    TargetFrame();
}

Size View::WindowSize() const {
    return m_window->SizeInPoints();
}

Point View::WindowToFrame(Point point) const {
    return MapInto(point, FitInside(m_frameSize, WindowSize()), m_frameSize);
}

Point View::FrameToDesign(Point point) const {
    return MapInto(point, m_viewport, m_designSize);
}

Image View::ReadFrame() const {
    return m_frameBuffer->Read();
}

bool View::SaveFrame(const std::string& pngPath) const {
    return SavePng(ReadFrame(), pngPath);
}

bool View::SetFormat(const FrameFormat& format) {
    // The new format is stored before the rebuild, which reads it from m_format. An unchanged
    // format succeeds without rebuilding.
    return std::exchange(m_format, format) == format || BuildFrameBuffer(ReadFrame());
}

bool View::RecreateContext() {
    // Has to be read before the old context is destroyed, because the frame buffer's contents go
    // with it.
    Image lastFrame = ReadFrame();
    return m_window->RecreateContext() && BuildFrameBuffer(std::move(lastFrame));
}

bool View::BuildFrameBuffer(Image contents) {
    m_frameBuffer = std::make_unique<FrameBuffer>(std::move(contents), m_format);
    TargetFrame();
    return m_frameBuffer->IsComplete();
}

void View::BeginFrame() {
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void View::Present() {
    if (!std::exchange(m_shown, true)) m_window->Show();
    m_frameBuffer->CopyToWindow(FitInside(m_frameSize, m_window->SizeInPixels()));
    m_window->SwapBuffers();
    // Drawing after the swap must go to the frame again, not to the window.
    TargetFrame();
}

void View::TargetFrame() {
    m_frameBuffer->Bind();
    glViewport(m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height);
}

}  // namespace engine
