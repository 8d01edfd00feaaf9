#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What the full path of a packaged file begins with.
inline constexpr std::string_view kAssetPrefix = "assets/";

/// `kAssetPrefix` and the name for a packaged file, the name itself when it is absolute, and empty
/// when there is no such packaged file.
std::string FullPath(std::string_view name);

/// Where the game may write, ending in '/'. Until a host sets it, the working directory.
std::string WritableDirectory();
void SetWritableDirectory(std::string_view directory);

/// Where the packaged files are, ending in '/'. Until a host sets it, and after it is set to an
/// empty text, "../assets/" as seen from the executable.
std::string AssetsDirectory();
void SetAssetsDirectory(std::string_view directory);

}  // namespace engine
