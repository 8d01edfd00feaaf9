/*
 * Fills the shared resources from the pack before each test and purges them after it, so that no
 * test sees what another loaded. Selecting changes one index in a copy of the user data, stores
 * it, and only then loads.
 */
#include "content/BakedContent.h"

#include "framework/resources/Resources.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"
#include "support/BakedResources.h"

using namespace QLX;

BakedContent::BakedContent() {
    LoadBakedResources();
    m_canvas.UseGameCamera();
}

BakedContent::~BakedContent() {
    Resources::GetInstance()->Purge();
}

void BakedContent::SelectLocation(int index) {
    UserData user = *SaveState::GetInstance()->GetUserData();
    user.locationIndex = index;
    SaveState::GetInstance()->SetUserData(user);
    LoadSkin();
}

void BakedContent::SelectHero(int index) {
    UserData user = *SaveState::GetInstance()->GetUserData();
    user.heroIndex = index;
    SaveState::GetInstance()->SetUserData(user);
    LoadHero();
}
