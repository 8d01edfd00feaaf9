#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that is removed, with all it holds, when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path / name; }

    /// Makes the folders on the way to `name` as needed, and returns the file's path.
    std::string Write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const { return std::filesystem::exists(m_path / name); }

private:
    std::filesystem::path m_path;
};
