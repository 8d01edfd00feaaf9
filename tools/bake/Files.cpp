/*
 * Reads, writes and lists files for the bake, and turns a failure to open or write one into an
 * Error that names it.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw Error(file, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, which is no folder to create.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out a failed write, such as on a full disk, before the check; the
    // destructor would swallow it.
    stream << bytes << std::flush;
    if (!stream) throw Error(file, "cannot be written");
}

std::vector<fs::path> ListFolder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> entries;
    // A missing folder counts as an empty one.
    if (!fs::exists(folder)) return entries;
    for (const fs::path& entry : fs::directory_iterator(folder)) {
        if (entry.extension() == extension) entries.push_back(entry);
    }
    // The iterator gives entries in no set order; sorting makes each run see the same one.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace bake
