#include "host/desktop/SystemOutside.h"

#include <SDL.h>

#include <cstdlib>

bool SystemOutside::OpenInBrowser(const std::string& url) {
    // SDL hands the address to xdg-open as one argument; no shell reads it.
    return SDL_OpenURL(url.c_str()) == 0;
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
