#include <SDL_error.h>
#include <SDL_filesystem.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/desktop/GameHost.h"
#include "host/desktop/SystemOutside.h"
#include "host/desktop/WindowLoop.h"
#include "platform/engine/Files.h"

namespace {

constexpr engine::Size kWindowShape{9, 16};

int Fail(const std::string& reason) {
    std::fprintf(stderr, "vertigan: %s\n", reason.c_str());
    return EXIT_FAILURE;
}

bool UsePreferencePath() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "vertigan"),
                                                          SDL_free);
    if (path) engine::SetWritableDirectory(path.get());
    return path != nullptr;
}

}  // namespace

int main() {
    std::string error;
    auto engine = engine::Engine::CreateWindowed(kWindowShape, error);
    if (!engine) return Fail(error);
    if (!UsePreferencePath()) return Fail(std::string("no folder to save in: ") + SDL_GetError());

    SystemOutside outside;
    GameHost host(std::move(engine), outside);
    if (!host.Launch(error)) return Fail(error);
    WindowLoop(host).Run();
    return EXIT_SUCCESS;
}
