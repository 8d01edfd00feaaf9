#include "bake/Catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "bake/Heroes.h"
#include "bake/Spectators.h"

namespace bake {
namespace {

constexpr std::array<std::string_view, 8> kTrickTypes{
    "Trick_FrontSpin",  "Trick_BackSpin",  "Trick_FrontQuick", "Trick_BackQuick",
    "Trick_FrontPlant", "Trick_BackPlant", "Trick_Fakie",      "Trick_Grind"};

std::vector<Picture> ReadPictures(const fs::path& folder) {
    std::vector<Picture> pictures;
    for (const fs::path& file : ListFolder(folder, ".svg")) pictures.push_back(ReadPicture(file));
    return pictures;
}

std::vector<FontStyle> ReadFonts(const fs::path& file) {
    std::vector<FontStyle> fonts;
    for (const XmlElement& font : ReadList(file, "Fonts", "Font").children) {
        fonts.push_back(ReadFontStyle(font));
    }
    return fonts;
}

std::vector<XmlElement> ReadStrings(const fs::path& folder) {
    std::vector<XmlElement> strings;
    std::map<std::string, fs::path> sources;
    for (const fs::path& file : ListFolder(folder, ".xml")) {
        for (const XmlElement& string : ReadList(file, "Strings", "String").children) {
            string.Expect({.attributes = {"name"}});
            const auto [first, isNew] = sources.emplace(string.Text("name"), file);
            if (!isNew) {
                throw string.Fault("\"" + first->first + "\" is also in " + first->second.string());
            }
            strings.push_back(string);
        }
    }
    return strings;
}

/// The game would take a misspelt trick for a spin.
void CheckChallenge(const XmlElement& challenge) {
    challenge.Expect({.children = {"Trick"}});
    for (const XmlElement& trick : challenge.children) {
        // What the game reads of a trick.
        trick.Expect({.attributes = {"type", "spin", "count", "perfect"}});
        const std::string& type = trick.Text("type");
        if (std::find(kTrickTypes.begin(), kTrickTypes.end(), type) == kTrickTypes.end()) {
            throw trick.Fault("\"" + type + "\" is no trick");
        }
    }
}

Location ReadLocation(const fs::path& folder) {
    const XmlElement settings = ReadXml(folder / "location.xml", "Location");
    settings.Expect({.attributes = {"name"}, .children = {"Challenge"}});
    for (const XmlElement& challenge : settings.children) CheckChallenge(challenge);
    return {.index = std::stoi(folder.filename()),
            .name = settings.Text("name"),
            .challenges = settings.children,
            .backdrop = ReadPicture(folder / "backdrop.svg"),
            .ramp = ReadPicture(folder / "ramp.svg"),
            .menu = ReadPicture(folder / "menu.svg"),
            .banner = ReadPicture(folder / "banner.svg"),
            .strip = ReadPicture(folder / "strip.svg")};
}

std::vector<Location> ReadLocations(const fs::path& content) {
    std::vector<Location> locations;
    for (const fs::path& folder : ListFolder(content / "locations", "")) {
        if (!std::isdigit(static_cast<unsigned char>(folder.filename().string().front()))) continue;
        locations.push_back(ReadLocation(folder));
    }
    return locations;
}

void AddCast(const fs::path& folder, Catalogue& catalogue) {
    catalogue.heroes = ComposeHeroes(folder);
    Spectators spectators = ComposeSpectators(folder);
    catalogue.people = std::move(spectators.people);
    catalogue.stadiumPictures.push_back(std::move(spectators.crowd));
}

}  // namespace

Catalogue ReadCatalogue(const fs::path& content) {
    const fs::path pictures = content / "pictures";
    Catalogue catalogue{.fonts = ReadFonts(content / "fonts.xml"),
                        .strings = ReadStrings(content / "settings"),
                        .locations = ReadLocations(content),
                        .roundPictures = ReadPictures(pictures / "round"),
                        .menuPictures = ReadPictures(pictures / "menu"),
                        .stadiumPictures = ReadPictures(pictures / "stadium"),
                        .startupScreens = ReadPictures(pictures / "startup"),
                        .screens = ReadPictures(pictures / "screens"),
                        .wipeMask = ReadPicture(pictures / "bg_title_x.svg")};
    if (const fs::path cast = content / "heroes"; fs::exists(cast)) AddCast(cast, catalogue);
    return catalogue;
}

}  // namespace bake
