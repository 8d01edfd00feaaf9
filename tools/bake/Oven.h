#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace bake {

/// How one file of the pack is made.
struct Recipe {
    /// Within the pack.
    std::string path;
    /// The file is made again when this changes.
    size_t fingerprint = 0;
    /// Runs on any thread.
    std::function<std::string()> make;
};

/// Brings the files under `folder` up to date, on all cores, and removes those of earlier bakes
/// that no recipe makes any more. `ledger` is the file that remembers the last bake; when
/// `version` differs from that bake's, everything is made again. Returns the paths it has made.
std::vector<std::string> Bake(const std::vector<Recipe>& recipes, const fs::path& folder,
                              const fs::path& ledger, size_t version);

}  // namespace bake
