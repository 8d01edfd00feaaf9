/*
 * Holds two sets of pictures, the stadium's and those of the current choice, and refreshes the
 * second when a location or a hero is loaded. `LoadSkin` and `LoadHero` first look up the
 * stadium's own picture, then either share it or swap a resource group and look up the names that
 * this group provides. Each keeps a script and a failure text of its own, so a new hero leaves the
 * location's resources and message alone.
 */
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
CString<char> g_skinFailure;
CString<char> g_heroFailure;

/// Unloads what `script` names, and makes it the group `name` under `folder` instead. Returns
/// what was said of the first thing that it could not read, a group missing from the list too.
CString<char> SwapResources(ResourceScript& script, const wchar_t* folder,
                            const CString<wchar_t>& name) {
    // The script is the record of what is loaded, so the unloading has to come before `Clear`
    // below.
    UnloadResources(script);
    const CString<wchar_t> path = folder + name;
    const XMLParser& resources = GetResourceXML();
    const LoadResult lacking = RequireListNodes(kResourceListName, resources, {path.GetString()});
    script.Clear();
    script.AddNode(resources.FindNode(path.GetString()));
    const LoadResult loaded = LoadResources(script);
    return lacking.failures > 0 ? lacking.firstFailure : loaded.firstFailure;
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

void LoadSkin() {
    g_stadium.bg = GetAnimResource("stadium_bg");
    g_stadium.vg = GetAnimResource("stadium_vg");
    g_stadium.loc = GetAnimResource("stadium_loc");

    // Cleared before the early return, so an old message does not outlive its location. With
    // nothing selected, `g_skin` keeps the pictures it had.
    g_skinFailure.Clear();
    const SkinData* location = GameData::GetInstance()->GetSelectedSkin();
    if (!location) return;
    const bool builtIn = IsStadiumResource(location->res);
    // The stadium needs no swap. `g_skinScript` then keeps its group until another location is
    // loaded.
    if (!builtIn) g_skinFailure = SwapResources(g_skinScript, L"Resources/Skins/", location->res);
    g_skin.bg = builtIn ? g_stadium.bg : GetAnimResource("skin_bg");
    g_skin.vg = builtIn ? g_stadium.vg : GetAnimResource("skin_vg");
    g_skin.loc = builtIn ? g_stadium.loc : GetAnimResource("skin_loc");
}

void LoadHero() {
    g_stadium.skater = GetAnimResource("stadium_skater");

    g_heroFailure.Clear();
    const HeroData* hero = GameData::GetInstance()->GetSelectedHero();
    if (!hero) return;
    // Only the first variant of the stadium's hero is built in; any other `alt` is loaded through
    // the script.
    const bool builtIn = hero->skin == kStadiumLocation && hero->alt == 0;
    if (!builtIn) g_heroFailure = SwapResources(g_heroScript, L"Resources/Heroes/", hero->res);
    g_skin.skater = builtIn ? g_stadium.skater : GetAnimResource("skin_skater");
}

const CString<char>& GetSkinFailure() {
    return g_skinFailure.IsEmpty() ? g_heroFailure : g_skinFailure;
}
