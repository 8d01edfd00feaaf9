/*
 * Gives a test a folder of its own under the system's temporary folder, and reads and writes whole
 * files in it as raw bytes.
 */
#include "support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = fs::temp_directory_path() / "vertigan-XXXXXX";
    // mkdtemp puts the real name into the pattern in place, so it needs a writable string.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw for a file it cannot remove, which would end
    // the program from a destructor.
    fs::remove_all(m_path, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
    const fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempDir::Read(std::string_view name) const {
    std::ostringstream bytes;
    // A file that cannot be opened yields no bytes, and the string stays empty.
    bytes << std::ifstream(m_path / name, std::ios::binary).rdbuf();
    return bytes.str();
}
