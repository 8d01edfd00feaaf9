#include "bake/Catalogue.h"

#include <algorithm>
#include <array>
#include <map>

#include "bake/Heroes.h"
#include "bake/Spectators.h"

namespace bake {
namespace {

/// Ends the name of the stadium's folder.
constexpr std::string_view kStadiumFolder = "-stadium";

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

/// The location's index, from the number that starts the folder's name.
int NumberOf(const fs::path& folder) {
    const std::string name = folder.filename();
    const size_t digits = name.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || name[digits] != '-') {
        throw Error(folder, "is no location: its name must start with its number, as in 00-yard");
    }
    return std::stoi(name);
}

Location ReadLocation(const fs::path& folder) {
    const XmlElement settings = ReadXml(folder / "location.xml", "Location");
    settings.Expect({.attributes = {"name"}, .children = {"Challenge"}});
    for (const XmlElement& challenge : settings.children) CheckChallenge(challenge);
    return {.index = NumberOf(folder),
            .name = settings.Text("name"),
            .challenges = settings.children,
            .backdrop = ReadPicture(folder / "backdrop.svg"),
            .ramp = ReadPicture(folder / "ramp.svg"),
            .menu = ReadPicture(folder / "menu.svg"),
            .banner = ReadPicture(folder / "banner.svg"),
            .strip = ReadPicture(folder / "strip.svg")};
}

/// The game takes the locations' indices from 0 without a gap, and the last as the stadium.
void CheckNumbers(const std::vector<fs::path>& folders) {
    for (int index = 0; const fs::path& folder : folders) {
        const int number = NumberOf(folder);
        if (number < index) throw Error(folder, "has the number of " + folders[number].string());
        if (number > index) {
            throw Error(folder, "leaves a gap: the numbers run from 00, and none is " +
                                    std::string(index < 10 ? "0" : "") + std::to_string(index));
        }
        ++index;
    }
    const auto stadium = std::find_if(folders.begin(), folders.end(), [](const fs::path& folder) {
        return folder.filename().string().ends_with(kStadiumFolder);
    });
    if (stadium != folders.end() && stadium + 1 != folders.end()) {
        throw Error(*stadium, "must be the last location, as the stadium, but " +
                                  stadium[1].string() + " follows it");
    }
}

std::vector<Location> ReadLocations(const fs::path& content) {
    const std::vector<fs::path> folders = ListFolder(content / "locations", "");
    CheckNumbers(folders);
    std::vector<Location> locations;
    locations.reserve(folders.size());
    for (const fs::path& folder : folders) locations.push_back(ReadLocation(folder));
    return locations;
}

void AddCast(const fs::path& folder, Catalogue& catalogue) {
    catalogue.heroes = ComposeHeroes(folder);
    // Each location unlocks the first hero of its crew.
    size_t crews = 0;
    for (const Hero& hero : catalogue.heroes) crews = std::max(crews, size_t(hero.location) + 1);
    if (crews != catalogue.locations.size()) {
        throw Error(folder / "roster.xml", "has " + std::to_string(crews) + " crews for " +
                                               std::to_string(catalogue.locations.size()) +
                                               " locations");
    }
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
