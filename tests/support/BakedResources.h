#pragma once

#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/TexturePacker.h"
#include "game/data/GameData.h"

inline void LoadBakedGroups(QLX::ResourceScript script,
                            std::initializer_list<const wchar_t*> groups) {
    for (const wchar_t* group : groups) script.AddNode(QLX::GetResourceXML().FindNode(group));
    QLX::LoadResources(script);
}

/// Loads from the real pack what the game holds when its load screen comes up. Needs a `Canvas`.
inline void LoadStartupResources() {
    QLX::g_resKey = QLX::DerivePackKey();
    LoadBakedGroups({}, {L"Resources/Startup", L"Resources/LoadXML"});
    GameData::GetInstance()->Initialize();
}

/// The same and all that the load screen adds, apart from the selected location and hero.
inline void LoadBakedResources() {
    using namespace QLX;
    LoadStartupResources();

    ResourceScript sheets;
    XMLParser sheet;
    ParseXML("xml_fontpack", sheet);
    ParseTexturePackerFonts(sheet, sheets);
    for (const char* name : {"xml_uipack", "xml_menupack", "xml_skaterpack", "xml_stadiumpack"}) {
        ParseXML(name, sheet);
        ParseTexturePackerResources(sheet, sheets);
    }
    LoadBakedGroups(sheets, {L"Resources/UI", L"Resources/Menu", L"Resources/Game"});
}
