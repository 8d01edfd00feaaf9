#pragma once

#include "framework/graphics/AnimationData.h"
#include "framework/resources/ResourceLoader.h"

/// The pictures of a location and of a hero.
struct SkinPictures {
    QLX::AnimationData bg;   ///< The backdrop.
    QLX::AnimationData vg;   ///< The ramp.
    QLX::AnimationData loc;  ///< The location as the menus show it.
    QLX::AnimationData skater;
};

/// Those of the selected location and hero.
const SkinPictures* GetSkin();
/// Those of the stadium and its hero, which are always loaded.
const SkinPictures* GetStadium();

/// Each loads what the player has selected in place of the earlier choice, and returns what it
/// could not load. A picture that is missing becomes empty. The earlier textures are deleted, so
/// copies of `GetSkin`'s pictures must be taken anew.
QLX::LoadResult LoadSkin();
QLX::LoadResult LoadHero();
