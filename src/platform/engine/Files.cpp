/*
 * Holds the writable and the packaged directory behind one mutex and hands them out as copies, so
 * no caller reads a string while another replaces it. Both setters end the text in '/', which lets
 * callers append a relative name directly. An empty stored text means unset, and each getter then
 * supplies its own default.
 */
#include "platform/engine/Files.h"

#include <SDL.h>

#include <mutex>

#include "platform/engine/Assets.h"

namespace engine {
namespace {

struct Directories {
    std::mutex mutex;
    std::string writable;
    std::string assets;
};

// Never destroyed: the destructors of other globals may still open files.
Directories& GetDirectories() {
    static auto* const directories = new Directories;
    return *directories;
}

std::string WithSeparator(std::string_view directory) {
    std::string path(directory);
    // Empty stays empty: a lone '/' would name the root and no longer count as unset.
    if (!path.empty() && !path.ends_with('/')) path += '/';
    return path;
}

std::string DefaultAssetsDirectory() {
    char* base = SDL_GetBasePath();
    const std::string executableDirectory = base ? base : "";
    // `SDL_GetBasePath` may return null, which `SDL_free` accepts. The default is then relative to
    // the working directory.
    SDL_free(base);
    return executableDirectory + "../assets/";
}

}  // namespace

std::string FullPath(std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    return Asset::Open(name) ? std::string(kAssetPrefix).append(name) : std::string();
}

std::string WritableDirectory() {
    Directories& directories = GetDirectories();
    const std::scoped_lock lock(directories.mutex);
    return directories.writable.empty() ? "./" : directories.writable;
}

void SetWritableDirectory(std::string_view directory) {
    Directories& directories = GetDirectories();
    const std::scoped_lock lock(directories.mutex);
    directories.writable = WithSeparator(directory);
}

std::string AssetsDirectory() {
    Directories& directories = GetDirectories();
    const std::scoped_lock lock(directories.mutex);
    // Worked out under the lock on first need and then kept, until a setter replaces it.
    if (directories.assets.empty()) directories.assets = DefaultAssetsDirectory();
    return directories.assets;
}

void SetAssetsDirectory(std::string_view directory) {
    Directories& directories = GetDirectories();
    const std::scoped_lock lock(directories.mutex);
    directories.assets = WithSeparator(directory);
}

}  // namespace engine
