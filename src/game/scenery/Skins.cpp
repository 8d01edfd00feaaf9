#include "game/scenery/Skins.h"

#include "framework/resources/ResourceLoader.h"
#include "game/data/GameData.h"
#include "game/scenery/StadiumLocation.h"

using namespace QLX;

namespace {

SkinPictures g_stadium;
SkinPictures g_skin;
ResourceScript g_skinScript;
ResourceScript g_heroScript;

/// Unloads what `script` names, and makes it the group `name` under `folder` instead.
LoadResult SwapResources(ResourceScript& script, const wchar_t* folder,
                         const CString<wchar_t>& name) {
    UnloadResources(script);
    const CString<wchar_t> path = folder + name;
    script.Clear();
    script.AddNode(GetResourceXML().FindNode(path.GetString()));
    return LoadResources(script);
}

/// Whether `res` names the stadium's own pictures, which are always loaded.
bool IsStadiumResource(const CString<wchar_t>& res) {
    CString<wchar_t> stadium;
    stadium.Format(L"skin%d", kStadiumLocation);
    return res == stadium;
}

}  // namespace

const SkinPictures* GetSkin() {
    return &g_skin;
}

const SkinPictures* GetStadium() {
    return &g_stadium;
}

LoadResult LoadSkin() {
    g_stadium.bg = GetAnimResource("stadium_bg");
    g_stadium.vg = GetAnimResource("stadium_vg");
    g_stadium.loc = GetAnimResource("stadium_loc");

    const SkinData* location = GameData::GetInstance()->GetSelectedSkin();
    if (!location) return {};
    const bool builtIn = IsStadiumResource(location->res);
    LoadResult loaded;
    if (!builtIn) loaded = SwapResources(g_skinScript, L"Resources/Skins/", location->res);
    g_skin.bg = builtIn ? g_stadium.bg : GetAnimResource("skin_bg");
    g_skin.vg = builtIn ? g_stadium.vg : GetAnimResource("skin_vg");
    g_skin.loc = builtIn ? g_stadium.loc : GetAnimResource("skin_loc");
    return loaded;
}

LoadResult LoadHero() {
    g_stadium.skater = GetAnimResource("stadium_skater");

    const HeroData* hero = GameData::GetInstance()->GetSelectedHero();
    if (!hero) return {};
    const bool builtIn = hero->skin == kStadiumLocation && hero->alt == 0;
    LoadResult loaded;
    if (!builtIn) loaded = SwapResources(g_heroScript, L"Resources/Heroes/", hero->res);
    g_skin.skater = builtIn ? g_stadium.skater : GetAnimResource("skin_skater");
    return loaded;
}
