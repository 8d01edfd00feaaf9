#include "content/BakedContent.h"

#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/Resources.h"
#include "framework/resources/TexturePacker.h"
#include "game/data/GameData.h"
#include "game/data/SaveState.h"
#include "game/scenery/Skins.h"

using namespace QLX;

namespace {

void LoadGroups(ResourceScript script, std::initializer_list<const wchar_t*> groups) {
    for (const wchar_t* group : groups) script.AddNode(GetResourceXML().FindNode(group));
    LoadResources(script);
}

ResourceScript ReadSheets() {
    ResourceScript script;
    XMLParser sheet;
    ParseXML("xml_fontpack", sheet);
    ParseTexturePackerFonts(sheet, script);
    for (const char* name : {"xml_uipack", "xml_menupack", "xml_skaterpack", "xml_stadiumpack"}) {
        ParseXML(name, sheet);
        ParseTexturePackerResources(sheet, script);
    }
    return script;
}

}  // namespace

BakedContent::BakedContent() {
    g_resKey = DerivePackKey();
    LoadGroups({}, {L"Resources/Startup", L"Resources/LoadXML"});
    LoadGroups(ReadSheets(), {L"Resources/UI", L"Resources/Menu", L"Resources/Game"});
    GameData::GetInstance()->Initialize();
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
