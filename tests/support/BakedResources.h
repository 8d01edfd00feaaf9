#pragma once

#include "framework/io/PackKey.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/resources/TexturePacker.h"
#include "game/data/GameData.h"

/// Loads from the real pack all that the game holds once its load screen is done, apart from the
/// selected location and hero. Needs a `Canvas`.
inline void LoadBakedResources() {
    using namespace QLX;
    const auto load = [](ResourceScript script, std::initializer_list<const wchar_t*> groups) {
        for (const wchar_t* group : groups) script.AddNode(GetResourceXML().FindNode(group));
        LoadResources(script);
    };
    g_resKey = DerivePackKey();
    load({}, {L"Resources/Startup", L"Resources/LoadXML"});

    ResourceScript sheets;
    XMLParser sheet;
    ParseXML("xml_fontpack", sheet);
    ParseTexturePackerFonts(sheet, sheets);
    for (const char* name : {"xml_uipack", "xml_menupack", "xml_skaterpack", "xml_stadiumpack"}) {
        ParseXML(name, sheet);
        ParseTexturePackerResources(sheet, sheets);
    }
    load(sheets, {L"Resources/UI", L"Resources/Menu", L"Resources/Game"});
    GameData::GetInstance()->Initialize();
}
