#include "host/desktop/SystemOutside.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <thread>

bool SystemOutside::OpenInBrowser(const std::string& url) {
    // Not SDL_OpenURL, which reports success even where there is no xdg-open.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // It may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool SystemOutside::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string SystemOutside::DescribePath(const std::string& path) const {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return path;
    const std::string prefix = std::string(home) + "/";
    return path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}
