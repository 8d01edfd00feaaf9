/*
 * Builds the settings document from the catalogue. Strings and challenges are taken over as the
 * elements they already are, while skins and heroes are written out attribute by attribute.
 * Nothing is checked or saved here; the caller prints the result.
 */
#include "bake/Settings.h"

namespace bake {

XmlElement JoinSettings(const Catalogue& catalogue) {
    XmlElement strings{.name = "Strings", .children = catalogue.strings};

    XmlElement skins{"Skins"};
    XmlElement challenges{"Challenges"};
    // One pass fills both lists, so skins and challenges follow the same order of locations.
    for (const Location& location : catalogue.locations) {
        skins.Add("Skin")
            .Set("name", location.name)
            .Set("res", location.Key())
            .Set("skater", location.index);
        // Sets the whole list of children at once, so a location without challenges still gets an
        // element with its index.
        challenges.Add("Location").Set("index", location.index).children = location.challenges;
    }

    XmlElement heroes{"Heroes"};
    for (const Hero& hero : catalogue.heroes) {
        // The key under "res" is also the name that the planner gives to a hero's texture, so the
        // two must stay the same.
        heroes.Add("Hero")
            .Set("name", hero.name)
            .Set("res", hero.Key())
            .Set("skin", hero.location)
            .Set("alt", hero.alt)
            .Set("cash", hero.price)
            .Set("sex", hero.female ? "female" : "male");
    }
    return {.name = "Settings", .children = {strings, skins, heroes, challenges}};
}

}  // namespace bake
