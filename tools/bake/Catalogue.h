#pragma once

#include <string>
#include <vector>

#include "bake/Font.h"
#include "bake/Picture.h"
#include "bake/Xml.h"

namespace bake {

struct Location {
    int index = 0;
    std::string name;
    std::vector<XmlElement> challenges;
    Picture backdrop;
    Picture ramp;
    Picture menu;
    /// Lies on the menu picture, behind the score and the cash.
    Picture banner;
    /// Stands for the location in the list.
    Picture strip;

    /// Its resource group under "Skins".
    std::string Key() const { return "skin" + std::to_string(index); }
};

struct Hero {
    std::string name;
    int location = 0;
    /// Its place among the heroes of its location.
    int alt = 0;
    int price = 0;
    bool female = false;
    Picture portrait;
    Picture poses;

    std::string Suffix() const { return std::to_string(location) + "_" + std::to_string(alt); }
    /// Its resource group under "Heroes".
    std::string Key() const { return "hero" + Suffix(); }
};

/// The game keeps the record of this many locations and of this many heroes, and takes a higher
/// index for damage.
constexpr size_t kMostRecords = 1024;

/// All that the content folder holds, read and checked.
struct Catalogue {
    std::vector<FontStyle> fonts;
    std::vector<XmlElement> strings;
    std::vector<Location> locations;
    std::vector<Hero> heroes;
    /// The spectators in the two stands.
    Picture people;

    /// Each of these lists shares a sheet.
    std::vector<Picture> roundPictures;
    std::vector<Picture> menuPictures;
    std::vector<Picture> stadiumPictures;

    /// Each of these pictures has a texture of its own. The first list loads before the title.
    std::vector<Picture> startupScreens;
    std::vector<Picture> screens;
    /// Orders the pixels of a screen that is wiped in.
    Picture wipeMask;
};

Catalogue ReadCatalogue(const fs::path& content);

}  // namespace bake
