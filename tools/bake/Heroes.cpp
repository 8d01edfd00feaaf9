#include "bake/Heroes.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>

#include "bake/Pose.h"
#include "bake/Stencil.h"

namespace bake {
namespace {

constexpr size_t kPoseCount = 15;
/// The game's list has two rows of two for a location, and scrolls as far as the heroes fill it.
constexpr size_t kHeroesPerLocation = 4;
constexpr Grid kPoseGrid{.columns = 4, .rows = 4, .cellWidth = 122, .cellHeight = 108};
constexpr Grid kPortraitGrid{.cellWidth = 96, .cellHeight = 94};
constexpr std::array kMoods{"calm", "effort", "joy", "panic", "out"};

/// The styles and parts of several files. A part replaces an earlier one of the same id.
class Wardrobe {
public:
    void Add(const fs::path& file) {
        for (const XmlElement& element : ReadXml(file, "svg").children) {
            if (element.name == "style") {
                m_styles += PrintXml(element);
            } else {
                m_parts[element.Text("id")] = PrintXml(element);
            }
        }
    }

    /// The definitions in the hero's colours. A part that mentions `$mood` comes once in each mood.
    std::string Define(const XmlElement& hero) const {
        std::string svg = FillIn(m_styles, hero);
        for (const auto& [id, part] : m_parts) {
            if (part.find("$mood") == std::string::npos) {
                svg += FillIn(part, hero);
                continue;
            }
            for (const char* mood : kMoods) svg += FillIn(part, XmlElement(hero).Set("mood", mood));
        }
        return Tag("defs", "", svg);
    }

    /// The attributes of a hero that its parts name, but for the mood, which each part is given.
    std::vector<std::string> Blanks() const {
        std::set<std::string> names;
        AddBlanks(m_styles, names);
        for (const auto& [id, part] : m_parts) AddBlanks(part, names);
        names.erase("mood");
        return {names.begin(), names.end()};
    }

private:
    std::string m_styles;
    std::map<std::string, std::string> m_parts;
};

std::string DrawPoses(const fs::path& file) {
    const std::vector<XmlElement> poses = ReadList(file, "Poses", "Pose").children;
    if (poses.size() != kPoseCount) {
        throw Error(file, "the game needs " + std::to_string(kPoseCount) + " poses");
    }
    std::string cells;
    for (int cell = 0; const XmlElement& pose : poses) {
        cells +=
            kPoseGrid.InCell(cell++, Tag("g",
                                         Attribute("class", "inked") +
                                             Attribute("transform", "translate(60 104) scale(0.5)"),
                                         DrawPose(pose)));
    }
    return Tag("g", Attribute("filter", "url(#rim)"), cells);
}

/// A hero needs every attribute that it takes. What it lacks is said before what nothing reads, as
/// a misspelt attribute is both.
void CheckAttributes(const XmlElement& entry, const Wardrobe& wardrobe) {
    XmlShape shape{.attributes = {"name", "voice", "price", "head", "outfit", "board"}};
    std::ranges::copy(wardrobe.Blanks(), std::back_inserter(shape.attributes));
    for (const std::string& attribute : shape.attributes) entry.Text(attribute);
    entry.Expect(shape);
}

bool HasFemaleVoice(const XmlElement& entry) {
    const std::string& voice = entry.Text("voice");
    if (voice != "female" && voice != "male") {
        throw entry.Fault(entry.Label() + ": \"" + voice + "\" is no voice");
    }
    return voice == "female";
}

class Composer {
public:
    explicit Composer(const fs::path& folder)
        : m_folder(folder), m_poses(DrawPoses(folder / "poses.xml")) {
        m_basics.Add(folder / "rider.svg");
        m_basics.Add(folder / "faces.svg");
    }

    Hero Compose(const XmlElement& entry, int location, int alt) const {
        const fs::path head = Locate(entry, "head", "heads");
        Wardrobe wardrobe = m_basics;
        wardrobe.Add(Locate(entry, "board", "boards"));
        wardrobe.Add(Locate(entry, "outfit", "outfits"));
        wardrobe.Add(head);
        CheckAttributes(entry, wardrobe);
        const std::string parts = wardrobe.Define(entry);
        const std::string bust = Tag("use", Attribute("href", "#portrait"));
        return {.name = entry.Text("name"),
                .location = location,
                .alt = alt,
                .price = entry.Whole("price"),
                .female = HasFemaleVoice(entry),
                .portrait = kPortraitGrid.MakeSheet("portrait", head, parts + bust),
                .poses = kPoseGrid.MakeSheet("poses", head, parts + m_poses)};
    }

private:
    /// The file of the part that the hero names as its `kind`.
    fs::path Locate(const XmlElement& entry, const std::string& kind,
                    const std::string& folder) const {
        const std::string& part = entry.Text(kind);
        const fs::path file = fs::path(folder) / (part + ".svg");
        if (!fs::is_regular_file(m_folder / file)) {
            throw entry.Fault(entry.Label() + " wears the " + kind + " \"" + part +
                              "\", but there is no " + file.string());
        }
        return m_folder / file;
    }

    fs::path m_folder;
    std::string m_poses;
    Wardrobe m_basics;
};

/// Heroes who share one `attribute` cannot be told apart.
class OwnOnly {
public:
    explicit OwnOnly(std::string attribute) : m_attribute(std::move(attribute)) {}

    void Claim(const XmlElement& entry) {
        const auto [first, isNew] = m_owners.emplace(entry.Text(m_attribute), entry.line);
        if (isNew) return;
        throw entry.Fault(entry.Label() + " shares the " + m_attribute + " \"" + first->first +
                          "\" with the hero on line " + std::to_string(first->second) +
                          "; each hero has one of its own");
    }

private:
    std::string m_attribute;
    /// The line of the hero that has each value.
    std::map<std::string, int> m_owners;
};

/// Names the first hero whose index is past what the game records.
void CountHeroes(const XmlElement& roster) {
    size_t count = 0;
    for (const XmlElement& crew : roster.children) {
        for (const XmlElement& entry : crew.children) {
            if (++count > kMostRecords) {
                throw entry.Fault(entry.Label() + " is past the " + std::to_string(kMostRecords) +
                                  " heroes of whom the game keeps a record");
            }
        }
    }
}

}  // namespace

std::vector<Hero> ComposeHeroes(const fs::path& folder) {
    const Composer composer(folder);
    const XmlElement roster = ReadList(folder / "roster.xml", "Roster", "Crew");
    CountHeroes(roster);
    std::vector<Hero> heroes;
    OwnOnly names("name");
    OwnOnly heads("head");
    for (int location = 0; const XmlElement& crew : roster.children) {
        crew.Expect({.children = {"Hero"}});
        if (crew.children.size() != kHeroesPerLocation) {
            throw crew.Fault("location " + std::to_string(location) + " needs " +
                             std::to_string(kHeroesPerLocation) + " heroes");
        }
        for (int alt = 0; const XmlElement& entry : crew.children) {
            names.Claim(entry);
            heads.Claim(entry);
            heroes.push_back(composer.Compose(entry, location, alt++));
        }
        ++location;
    }
    // The game unlocks hero i with location i.
    std::stable_partition(heroes.begin(), heroes.end(),
                          [](const Hero& hero) { return hero.alt == 0; });
    return heroes;
}

}  // namespace bake
