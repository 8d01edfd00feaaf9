#pragma once

#include "bake/Picture.h"

namespace bake {

struct Spectators {
    /// Those who stand around the ramp, in two frames each.
    Picture people;
    /// Those who sit in the stadium.
    Picture crowd;
};

/// Draws the figure of the folder's `spectator.svg` for each row of its `spectators.xml`.
Spectators ComposeSpectators(const fs::path& folder);

}  // namespace bake
