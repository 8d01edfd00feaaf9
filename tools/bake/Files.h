#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Whatever stops the bake, with the file that is to blame.
class Error : public std::runtime_error {
public:
    Error(const fs::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const fs::path& file);

/// Makes the folders on the way to `file` as needed.
void WriteFile(const fs::path& file, std::string_view bytes);

/// The entries of `folder` with that extension, in order of name. Folders have the extension "".
std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension);

}  // namespace bake
