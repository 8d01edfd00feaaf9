#pragma once

#include "framework/core/CString.h"
#include "framework/graphics/AnimationData.h"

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

/// Each loads what the player has selected in place of the earlier choice, wherever that was
/// chosen. A picture that is missing becomes empty. The earlier textures are deleted, so copies of
/// `GetSkin`'s pictures must be taken anew.
void LoadSkin();
void LoadHero();
/// What was said of the first thing that the latest `LoadSkin` or `LoadHero` could not read, the
/// location's first; empty while the selected location and hero have all their pictures. A host
/// stops the game when it is not, as for what the start could not read.
const QLX::CString<char>& GetSkinFailure();
