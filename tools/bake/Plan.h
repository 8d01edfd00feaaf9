#pragma once

#include <vector>

#include "bake/Catalogue.h"
#include "bake/Oven.h"

namespace bake {

/// Lays the catalogue out on textures and in resource groups, under the names that the game asks
/// for. Gives a recipe for every file of the pack; nothing is rendered yet.
std::vector<Recipe> PlanPack(const Catalogue& catalogue);

}  // namespace bake
