#include "bake/Heroes.h"

#include <algorithm>
#include <array>
#include <map>

#include "bake/Pose.h"
#include "bake/Stencil.h"

namespace bake {
namespace {

constexpr size_t kPoseCount = 15;
/// The game's list has two rows of two for a location.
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

private:
    std::string m_styles;
    std::map<std::string, std::string> m_parts;
};

std::string DrawPoses(const fs::path& file) {
    const std::vector<XmlElement> poses = ReadXml(file, "Poses").children;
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

bool HasFemaleVoice(const XmlElement& entry) {
    const std::string& voice = entry.Text("voice");
    if (voice != "female" && voice != "male") {
        throw Error(entry.source, "\"" + voice + "\" is no voice");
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
        const fs::path head = m_folder / "heads" / (entry.Text("head") + ".svg");
        Wardrobe wardrobe = m_basics;
        wardrobe.Add(m_folder / "boards" / (entry.Text("board") + ".svg"));
        wardrobe.Add(m_folder / "outfits" / (entry.Text("outfit") + ".svg"));
        wardrobe.Add(head);
        const std::string parts = wardrobe.Define(entry);
        const std::string bust = Tag("use", Attribute("href", "#portrait"));
        return {.name = entry.Text("name"),
                .location = location,
                .alt = alt,
                .price = int(entry.Number("price")),
                .female = HasFemaleVoice(entry),
                .portrait = kPortraitGrid.MakeSheet("portrait", head, parts + bust),
                .poses = kPoseGrid.MakeSheet("poses", head, parts + m_poses)};
    }

private:
    fs::path m_folder;
    std::string m_poses;
    Wardrobe m_basics;
};

}  // namespace

std::vector<Hero> ComposeHeroes(const fs::path& folder) {
    const Composer composer(folder);
    const XmlElement roster = ReadXml(folder / "roster.xml", "Roster");
    std::vector<Hero> heroes;
    for (int location = 0; const XmlElement& crew : roster.children) {
        if (crew.children.empty() || crew.children.size() > kHeroesPerLocation) {
            throw Error(roster.source, "location " + std::to_string(location) + " needs 1 to " +
                                           std::to_string(kHeroesPerLocation) + " heroes");
        }
        for (int alt = 0; const XmlElement& entry : crew.children) {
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
