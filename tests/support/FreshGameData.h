#pragma once

#include <string>

#include "framework/xml/XMLParser.h"
#include "game/data/GameData.h"
#include "game/data/GameStrings.h"
#include "game/data/SaveState.h"
#include "platform/engine/Files.h"
#include "support/TempDir.h"

/// While it lives there are no settings but those given, the record is a new player's, and the
/// game saves into a folder of its own.
class FreshGameData {
public:
    /// `settings` is what stands inside the root element of the settings document.
    explicit FreshGameData(const std::wstring& settings = L"") {
        Forget();
        engine::SetWritableDirectory(folder.Path());
        ReadSettings(settings);
        SaveState::GetInstance()->Reset();
    }
    ~FreshGameData() {
        Forget();
        engine::SetWritableDirectory(m_earlierFolder);
    }

    static void ReadSettings(const std::wstring& settings) {
        const std::wstring document = L"<Settings>" + settings + L"</Settings>";
        GameData::GetInstance()->InitSettings(QLX::XMLParser(document.c_str()));
    }

    TempDir folder;

private:
    static void Forget() {
        SaveState::Destroy();
        GameData::Destroy();
        GameStrings::Destroy();
    }

    std::string m_earlierFolder = engine::WritableDirectory();
};
