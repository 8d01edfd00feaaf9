#include "platform/engine/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/GlState.h"

namespace engine {
namespace {

/// How much of the display a new window may take, which leaves room for its title bar.
constexpr double kDisplayShare = 0.9;
constexpr SDL_Rect kAssumedDisplay = {0, 0, 1280, 720};
constexpr Size kStandInSize = {16, 16};

/// Overrides an SDL hint, and the environment variable of its name, while it lives.
class ScopedHint {
public:
    ScopedHint(const char* name, const char* value) : m_name(name) {
        SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
    }
    ~ScopedHint() { SDL_ResetHint(m_name); }
    ScopedHint(const ScopedHint&) = delete;
    ScopedHint& operator=(const ScopedHint&) = delete;

private:
    const char* m_name;
};

/// Without a GL driver SDL's first look at GLX causes an X error, for which Xlib would end the
/// process with a page of its own. While this lives, SDL gets to report the failure.
class IgnoredXErrors {
public:
    IgnoredXErrors() {
        if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            m_setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"));
        }
        if (m_setHandler) m_previous = m_setHandler([](void*, void*) { return 0; });
    }
    ~IgnoredXErrors() {
        if (m_setHandler) m_setHandler(m_previous);
    }
    IgnoredXErrors(const IgnoredXErrors&) = delete;
    IgnoredXErrors& operator=(const IgnoredXErrors&) = delete;

private:
    using Handler = int (*)(void* display, void* event);
    using SetHandler = Handler (*)(Handler);

    SetHandler m_setHandler = nullptr;
    Handler m_previous = nullptr;
};

/// Without a display SDL falls back on a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(requested && driver == requested);
}

/// SDL unloads the GL driver with its last window. Drivers are slow to load, and lose track of
/// their global memory when unloaded, which a leak checker then blames on the program.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths) {
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// The largest whole multiple of `shape` for which the display has room.
Size FitDisplay(Size shape) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) display = kAssumedDisplay;
    const int across = static_cast<int>(display.w * kDisplayShare) / shape.width;
    const int down = static_cast<int>(display.h * kDisplayShare) / shape.height;
    const int multiple = std::max(1, std::min(across, down));
    return {shape.width * multiple, shape.height * multiple};
}

class SdlWindow final : public Window {
public:
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    ~SdlWindow() override {
        DestroyContext();
        if (m_window) SDL_DestroyWindow(m_window);
        if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool StartVideo() {
        m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return m_videoStarted;
    }

    bool Create(Size size) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        // The window only ever receives finished frames.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        m_window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                        SDL_WINDOW_ALLOW_HIGHDPI);
        return m_window && RecreateContext();
    }

    void SetTitle(const std::string& title) override {
        SDL_SetWindowTitle(m_window, title.c_str());
    }

    void Show() override { SDL_ShowWindow(m_window); }

    Size SizeInPoints() const override {
        Size size;
        SDL_GetWindowSize(m_window, &size.width, &size.height);
        return size;
    }

    Size SizeInPixels() const override {
        Size size;
        SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
        return size;
    }

    void SwapBuffers() override { SDL_GL_SwapWindow(m_window); }

    bool RecreateContext() override {
        DestroyContext();
        m_context = SDL_GL_CreateContext(m_window);
        if (!m_context) return false;
        gl::ResetContext();
        // May be refused; the host paces the frames either way.
        SDL_GL_SetSwapInterval(1);
        return true;
    }

private:
    void DestroyContext() {
        if (!m_context) return;
        SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
        gl::ResetContext();
    }

    bool m_videoStarted = false;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
};

std::unique_ptr<Window> CreateOrExplain(std::unique_ptr<SdlWindow> window, Size size,
                                        std::string& error) {
    if (!window->Create(size)) {
        error = std::string("OpenGL ES 2.0 is not available: ") + SDL_GetError();
        return nullptr;
    }
    KeepLibrariesLoaded();
    return window;
}

}  // namespace

std::unique_ptr<Window> Window::Open(Size shape, std::string& error) {
    // Wayland cannot work without that folder, and merely trying it prints a complaint.
    std::optional<ScopedHint> withoutWayland;
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        withoutWayland.emplace(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    auto window = std::make_unique<SdlWindow>();
    if (!window->StartVideo() || FellBackToNoDisplay()) {
        error = "there is no display to open a window on";
        return nullptr;
    }
    const IgnoredXErrors ignored;
    return CreateOrExplain(std::move(window), FitDisplay(shape), error);
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& error) {
    const ScopedHint driver(SDL_HINT_VIDEODRIVER, "offscreen");
    // Nobody polls for the quit event into which SDL would turn a signal.
    const ScopedHint signals(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto window = std::make_unique<SdlWindow>();
    if (!window->StartVideo()) {
        error = std::string("offscreen drawing is not available: ") + SDL_GetError();
        return nullptr;
    }
    return CreateOrExplain(std::move(window), kStandInSize, error);
}

}  // namespace engine
