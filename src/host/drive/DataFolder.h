#pragma once

#include <filesystem>
#include <string>

/// Where a scripted run keeps its files: the folder that was asked for, or else a temporary one
/// that goes with this object.
class DataFolder {
public:
    explicit DataFolder(const std::string& wanted);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Empty when the folder could not be made.
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
    bool m_isTemporary;
};
