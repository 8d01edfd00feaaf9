/*
 * Asks access() whether the folder can be written, and reports the system's reason if not.
 */
#include "host/desktop/SaveFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

bool CanSaveIn(const std::string& folder, std::string& error) {
    if (access(folder.c_str(), W_OK) == 0) return true;
    error = "no folder to save in (" + folder + ": " + std::strerror(errno) + ")";
    return false;
}
