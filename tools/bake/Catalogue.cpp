/*
 * Reads the content folder into one Catalogue and stops with an error at the first thing the game
 * could not use. Fonts, strings, locations and pictures are read first; the heroes and spectators
 * follow, as their crews are checked against the locations already read. The checks mirror the
 * game's own limits and ways of reading, so that a mistake shows up here with its file and not as
 * odd play. Folder names carry meaning: their leading numbers give the locations their indices,
 * and an ending marks the stadium.
 */
#include "bake/Catalogue.h"

#include <algorithm>
#include <array>
#include <map>

#include "bake/Heroes.h"
#include "bake/Spectators.h"
#include "game/scenery/StadiumLocation.h"

namespace bake {
namespace {

/// Ends the name of the stadium's folder.
constexpr std::string_view kStadiumFolder = "-stadium";

constexpr std::array<std::string_view, 8> kTrickTypes{
    "Trick_FrontSpin",  "Trick_BackSpin",  "Trick_FrontQuick", "Trick_BackQuick",
    "Trick_FrontPlant", "Trick_BackPlant", "Trick_Fakie",      "Trick_Grind"};
constexpr std::array<std::string_view, 2> kSpins{"Trick_FrontSpin", "Trick_BackSpin"};
/// The game counts a spin in whole turns.
constexpr int kDegreesPerTurn = 360;
/// The game keeps the record of this many challenges of a location, and drops any more.
constexpr size_t kMostChallenges = 8;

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

// Joins the strings of all the XML files in the folder into one list, in order of file name. A
// name may occur only once across all of them.
std::vector<XmlElement> ReadStrings(const fs::path& folder) {
    std::vector<XmlElement> strings;
    std::map<std::string, fs::path> sources;
    for (const fs::path& file : ListFolder(folder, ".xml")) {
        for (const XmlElement& string : ReadList(file, "Strings", "String").children) {
            string.Expect({.attributes = {"name"}});
            // emplace leaves an existing entry alone, so on a repeat `first` still points to the
            // file that had the name before.
            const auto [first, isNew] = sources.emplace(string.Text("name"), file);
            if (!isNew) {
                throw string.Fault("\"" + first->first + "\" is also in " + first->second.string());
            }
            strings.push_back(string);
        }
    }
    return strings;
}

/// Each value as the game would read it: it takes a misspelt trick for a front spin, any flag but
/// "true" for false, and a number not written in digits for another.
void CheckTrick(const XmlElement& trick, bool chained) {
    // What the game reads of a trick.
    trick.Expect({.attributes = {"type", "spin", "count", "perfect"}});
    const std::string& type = trick.Text("type");
    if (std::find(kTrickTypes.begin(), kTrickTypes.end(), type) == kTrickTypes.end()) {
        throw trick.Fault("\"" + type + "\" is no trick");
    }
    // The value is not needed here; the call is made for its check.
    trick.Flag("perfect", false);
    // The game asks every trick for its turns, but only a spin's name shows them.
    if (std::find(kSpins.begin(), kSpins.end(), type) != kSpins.end()) {
        // Turns 360 and 720 are whole, while 540 is one and a half and must not get through.
        trick.Whole("spin", {.least = kDegreesPerTurn, .step = kDegreesPerTurn});
    } else if (trick.Find("spin")) {
        throw trick.Fault("a \"" + type + "\" takes no \"spin\"; only a spin shows its turns");
    }
    // The count is read before `chained` is looked at, so it is checked for a lone trick too. A
    // missing count stands for 1.
    if (trick.Whole("count", 1, {.least = 1}) > 1 && chained) {
        throw trick.Fault(
            "\"count\" of a <Trick> in a chain must be 1; the chain takes each trick once");
    }
}

void CheckChallenge(const XmlElement& challenge) {
    challenge.Expect({.children = {"Trick"}});
    if (challenge.children.empty()) {
        throw challenge.Fault("<Challenge> holds no <Trick>, so it could never be done");
    }
    // Two or more tricks make a chain; only a lone trick may have a count above 1.
    const bool chained = challenge.children.size() > 1;
    for (const XmlElement& trick : challenge.children) CheckTrick(trick, chained);
}

/// The location's index, from the number that starts the folder's name.
int NumberOf(const fs::path& folder) {
    const std::string name = folder.filename();
    // For "00-yard" this finds the hyphen at 2. A name without leading digits gives 0, and one of
    // digits alone gives npos; both are turned down.
    const size_t digits = name.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string::npos || name[digits] != '-') {
        throw Error(folder, "is no location: its name must start with its number, as in 00-yard");
    }
    // stoi stops at the hyphen and reads in base ten despite leading zeros, so "08-park" gives 8.
    return std::stoi(name);
}

/// The game unlocks a location when every challenge of the one before it is done.
Location ReadLocation(const fs::path& folder, bool isLast) {
    const XmlElement settings = ReadXml(folder / "location.xml", "Location");
    settings.Expect({.attributes = {"name"}, .children = {"Challenge"}});
    // Nothing comes after the last location, so it alone may do without challenges.
    if (settings.children.empty() && !isLast) {
        throw settings.Fault(settings.Label() +
                             " holds no <Challenge>, so the next location could never be unlocked");
    }
    if (settings.children.size() > kMostChallenges) {
        // Index 8 is the ninth challenge, the first one too many, so the fault points at that
        // element.
        throw settings.children[kMostChallenges].Fault(
            settings.Label() + " has " + std::to_string(settings.children.size()) +
            " challenges, but the game keeps " + std::to_string(kMostChallenges));
    }
    for (const XmlElement& challenge : settings.children) CheckChallenge(challenge);
    // The five pictures have fixed names, and each location folder must bring its own.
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
    // Checked before the numbers, so the error names the first folder beyond the limit: with 1024
    // records, the one at position 1024.
    if (folders.size() > kMostRecords) {
        throw Error(folders[kMostRecords], "is past the " + std::to_string(kMostRecords) +
                                               " locations of which the game keeps a record");
    }
    // The folders come sorted by name, not by number, so the numbers need the same width: "10-x"
    // sorts before "2-y" and would be reported as a gap at 02.
    for (int index = 0; const fs::path& folder : folders) {
        const int number = NumberOf(folder);
        // The folders before this one passed the check, so the one at position `number` has that
        // very number. With 00-park and 00-yard, the second has number 0 at index 1, and
        // folders[0] is the other owner.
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
    // A stadium is optional; without one there is nothing more to check.
    if (stadium == folders.end()) return;
    // The search finds the first stadium, so a second one also ends up here, as a folder that
    // follows it.
    if (stadium + 1 != folders.end()) {
        throw Error(*stadium, "must be the last location, as the stadium, but " +
                                  stadium[1].string() + " follows it");
    }
    // The stadium's place is fixed in the game's code, so adding or removing a location before it
    // moves its number and calls for a change there as well.
    if (NumberOf(*stadium) != kStadiumLocation) {
        throw Error(*stadium, "is the stadium, but the game draws location " +
                                  std::to_string(kStadiumLocation) +
                                  " as the stadium: change kStadiumLocation in "
                                  "src/game/scenery/StadiumLocation.h");
    }
}

std::vector<Location> ReadLocations(const fs::path& content) {
    // The empty extension picks out folders, but also files without an extension; NumberOf turns
    // such a file down unless its name starts like a location's.
    const std::vector<fs::path> folders = ListFolder(content / "locations", "");
    // Must come before the folders are read: afterwards each location's index equals its place in
    // the vector.
    CheckNumbers(folders);
    std::vector<Location> locations;
    locations.reserve(folders.size());
    // The lists show a location by its name alone.
    std::map<std::string, fs::path> names;
    for (const fs::path& folder : folders) {
        // The last folder is known by its address in the vector, which works because the loop goes
        // by reference and not by copy.
        const Location& location =
            locations.emplace_back(ReadLocation(folder, &folder == &folders.back()));
        const auto [first, isNew] = names.emplace(location.name, folder);
        if (!isNew) {
            throw Error(folder / "location.xml",
                        "has the name \"" + first->first + "\" of " + first->second.string());
        }
    }
    return locations;
}

// Needs the locations in the catalogue already, as the number of crews is compared with theirs.
void AddCast(const fs::path& folder, Catalogue& catalogue) {
    catalogue.heroes = ComposeHeroes(folder);
    // Each location unlocks the first hero of its crew.
    size_t crews = 0;
    // Locations count from 0, so the highest one plus one is the number of crews: heroes of
    // locations 0 to 2 make 3.
    for (const Hero& hero : catalogue.heroes) crews = std::max(crews, size_t(hero.location) + 1);
    if (crews != catalogue.locations.size()) {
        throw Error(folder / "roster.xml", "has " + std::to_string(crews) + " crews for " +
                                               std::to_string(catalogue.locations.size()) +
                                               " locations");
    }
    Spectators spectators = ComposeSpectators(folder);
    catalogue.people = std::move(spectators.people);
    // The crowd joins the pictures read from the stadium folder and so shares their sheet.
    catalogue.stadiumPictures.push_back(std::move(spectators.crowd));
}

}  // namespace

Catalogue ReadCatalogue(const fs::path& content) {
    const fs::path pictures = content / "pictures";
    // Braced initialisers run in the order written, so when several parts are at fault, the
    // earliest one here is reported.
    Catalogue catalogue{.fonts = ReadFonts(content / "fonts.xml"),
                        .strings = ReadStrings(content / "settings"),
                        .locations = ReadLocations(content),
                        .roundPictures = ReadPictures(pictures / "round"),
                        .menuPictures = ReadPictures(pictures / "menu"),
                        .stadiumPictures = ReadPictures(pictures / "stadium"),
                        .startupScreens = ReadPictures(pictures / "startup"),
                        .screens = ReadPictures(pictures / "screens"),
                        .wipeMask = ReadPicture(pictures / "bg_title_x.svg")};
    // The cast is optional: without a heroes folder the catalogue keeps no heroes and an empty
    // picture of people.
    if (const fs::path cast = content / "heroes"; fs::exists(cast)) AddCast(cast, catalogue);
    return catalogue;
}

}  // namespace bake
