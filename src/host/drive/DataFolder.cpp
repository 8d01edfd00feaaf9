/*
 * Makes the folder on construction and removes a temporary one, contents included, on destruction.
 */
#include "host/drive/DataFolder.h"

#include <cstdlib>

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& wanted) : m_isTemporary(wanted.empty()) {
    std::error_code error;
    if (m_isTemporary) {
        std::string pattern = fs::temp_directory_path(error) / "vertigan-drive-XXXXXX";
        // mkdtemp replaces the X's in place, so `pattern` names a real folder only after it
        // succeeds.
        if (mkdtemp(pattern.data())) m_path = pattern;
    } else {
        fs::create_directories(wanted, error);
        if (!error) m_path = fs::absolute(wanted, error);
    }
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    if (m_isTemporary && !m_path.empty()) fs::remove_all(m_path, ignored);
}
