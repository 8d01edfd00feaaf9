#pragma once

#include <vector>

#include "bake/Catalogue.h"

namespace bake {

/// Dresses the rider as each hero of the folder's roster, in the order of the game's hero indices:
/// the first hero of every location, then the rest.
std::vector<Hero> ComposeHeroes(const fs::path& folder);

}  // namespace bake
