/*
 * Decides which files the pack consists of and lists the resources that point to them. The planner
 * walks the catalogue once; each step adds recipes for files and, in parallel, elements to the
 * resource groups it holds as members. Sheets, settings and the resource list are printed to text
 * during planning, while images are only described and are rendered when their recipe runs. The
 * resource list has to be printed last, once the groups are complete.
 */
#include "bake/Plan.h"

#include "bake/Settings.h"
#include "game/scenery/StadiumLocation.h"

namespace bake {
namespace {

// The game looks for the pictures of sheets, and for font files, in these folders.
const std::string kTextureFolder = "game/";
const std::string kFontFolder = "fonts/";

/// Where the main menu cuts the banner from the texture of a location's menu picture.
constexpr int kBannerTop = 606;

// Takes the picture by value, so the catalogue keeps its own name for it.
Picture Named(std::string name, Picture picture) {
    picture.name = std::move(name);
    return picture;
}

// Returns the new element so that callers can chain the attributes particular to its type.
XmlElement& AddResource(XmlElement& group, std::string type, std::string name) {
    return group.Add("Resource").Set("type", std::move(type)).Set("name", std::move(name));
}

// The size given is that of one frame: a picture of 400 by 200 with 4 columns and 2 rows gets w
// 100 and h 100. The position is that of the whole grid in the texture.
void AddAnimation(XmlElement& group, const Texture& texture, const Placement& placement) {
    const Picture& picture = placement.picture;
    AddResource(group, "animation", picture.name)
        .Set("texture", texture.name)
        .Set("x", placement.x)
        .Set("y", placement.y)
        .Set("w", picture.width / picture.columns)
        .Set("h", picture.height / picture.rows)
        .Set("framesX", picture.columns)
        .Set("framesY", picture.rows);
}

void AddSprite(XmlElement& sheet, std::string name, int x, int y, int width, int height) {
    XmlElement& sprite = sheet.Add("sprite").Set("n", std::move(name));
    sprite.Set("x", x).Set("y", y).Set("w", width).Set("h", height);
}

// Gathers recipes and resource groups as it goes, and gives its recipes away at the end, so each
// planner serves for one plan.
class Planner {
public:
    std::vector<Recipe> Plan(const Catalogue& catalogue);

private:
    void AddFile(std::string path, std::string bytes);
    void AddImage(std::string path, const Texture& texture);
    void AddDocument(const std::string& name, const XmlElement& root);

    void AddTexture(XmlElement& group, const Texture& texture);
    /// A texture with `picture` at its origin, and with `companions` that get no resource.
    void AddAlone(XmlElement& group, const std::string& textureName, Picture picture,
                  std::vector<Placement> companions = {});
    void AddSheet(XmlElement& group, const std::string& name, std::vector<Picture> pictures);

    void AddFonts(const std::vector<FontStyle>& styles);
    void AddScreens(const Catalogue& catalogue);
    void AddSheets(const Catalogue& catalogue);
    void AddLocation(const Location& location);
    void AddHero(const Hero& hero);

    // Paths must differ from one another, or Bake refuses the whole list.
    std::vector<Recipe> m_recipes;
    // These groups become the children of the resource list, in the order that Plan names them.
    XmlElement m_startup{"Startup"};
    XmlElement m_documents{"LoadXML"};
    XmlElement m_ui{"UI"};
    XmlElement m_menu{"Menu"};
    XmlElement m_game{"Game"};
    XmlElement m_skins{"Skins"};
    XmlElement m_heroes{"Heroes"};
};

std::vector<Recipe> Planner::Plan(const Catalogue& catalogue) {
    AddFonts(catalogue.fonts);
    AddSheets(catalogue);
    AddScreens(catalogue);
    for (const Location& location : catalogue.locations) AddLocation(location);
    for (const Hero& hero : catalogue.heroes) AddHero(hero);
    // Adds to the documents group as well, so it must come before the groups are gathered below.
    AddDocument("settings", JoinSettings(catalogue));

    // Copies the groups as they stand; anything added to them afterwards would be lost.
    const XmlElement resources{
        .name = "Resources",
        .children = {m_startup, m_documents, m_ui, m_menu, m_game, m_skins, m_heroes}};
    // Goes through AddFile rather than AddDocument, so the list has no entry for itself.
    AddFile("resources.xml", PrintXml(resources));
    return std::move(m_recipes);
}

void Planner::AddFile(std::string path, std::string bytes) {
    // Has to be taken before the bytes are moved into the recipe.
    const size_t fingerprint = std::hash<std::string>()(bytes);
    m_recipes.push_back(
        {std::move(path), fingerprint, [bytes = std::move(bytes)] { return bytes; }});
}

// The fingerprint comes from the texture's description, so Bake can tell whether the image is due
// without rendering it. The recipe holds its own copy of the texture, because the caller's is gone
// by the time it runs.
void Planner::AddImage(std::string path, const Texture& texture) {
    m_recipes.push_back({std::move(path), std::hash<std::string>()(Describe(texture)),
                         [texture] { return Render(texture).EncodePng(); }});
}

// The name "uipack" gives the file uipack.xml at the top of the pack and the resource
// "xml_uipack".
void Planner::AddDocument(const std::string& name, const XmlElement& root) {
    AddFile(name + ".xml", PrintXml(root));
    AddResource(m_documents, "raw", "xml_" + name).Set("path", name + ".xml");
}

// Gives the image file and the resource the same path, which is how the game gets from one to the
// other.
void Planner::AddTexture(XmlElement& group, const Texture& texture) {
    const std::string path = kTextureFolder + texture.name + ".png";
    AddImage(path, texture);
    AddResource(group, "texture", texture.name).Set("path", path);
}

void Planner::AddAlone(XmlElement& group, const std::string& textureName, Picture picture,
                       std::vector<Placement> companions) {
    // The picture goes in last, so that it can be found again at the back of the placements,
    // whatever number of companions came before it.
    companions.push_back({std::move(picture)});
    const Texture texture = PlaceTexture(textureName, std::move(companions));
    AddTexture(group, texture);
    // Only this placement gets an animation; the companions are just pixels in the same texture.
    AddAnimation(group, texture, texture.placements.back());
}

// Packs the pictures into one texture and splits their entries by kind: those with frames become
// animations in the group, the others sprites in the sheet's own document. The group gets no
// texture resource here; the document names the image instead.
void Planner::AddSheet(XmlElement& group, const std::string& name, std::vector<Picture> pictures) {
    const Texture texture = PackTexture(name, std::move(pictures));
    XmlElement sheet{"TextureAtlas"};
    sheet.Set("imagePath", name + ".png");
    for (const Placement& placement : texture.placements) {
        const auto& [picture, x, y] = placement;
        // The entries of a sheet have one frame each.
        if (picture.HasFrames()) {
            AddAnimation(group, texture, placement);
        } else {
            AddSprite(sheet, picture.name, x, y, picture.width, picture.height);
        }
    }
    AddImage(kTextureFolder + name + ".png", texture);
    AddDocument(name, sheet);
}

// All styles share one texture. Each font file belongs to the style at the same index, and is
// named after it.
void Planner::AddFonts(const std::vector<FontStyle>& styles) {
    const auto [texture, fontFiles] = MakeFontSheet("fontpack", styles);
    XmlElement sheet{"TextureAtlas"};
    sheet.Set("imagePath", texture.name + ".png");
    for (size_t i = 0; i < styles.size(); ++i) {
        // The sprite of each style covers the whole texture, not a part of it.
        AddSprite(sheet, styles[i].name, 0, 0, texture.width, texture.height);
        AddFile(kFontFolder + styles[i].name + ".psg", fontFiles[i]);
    }
    // This image lies beside the font files, unlike those of the other sheets.
    AddImage(kFontFolder + texture.name + ".png", texture);
    AddDocument(texture.name, sheet);
}

void Planner::AddScreens(const Catalogue& catalogue) {
    // The mask gets a texture but no animation, so it does not go through AddAlone.
    AddTexture(m_startup, PlaceTexture(catalogue.wipeMask.name, {{catalogue.wipeMask}}));
    for (const Picture& screen : catalogue.startupScreens) {
        // The suffix keeps the texture's name apart from that of the animation, which is the plain
        // name of the screen.
        AddAlone(m_startup, screen.name + "_texture", screen);
    }
    for (const Picture& screen : catalogue.screens) {
        AddAlone(m_menu, screen.name + "_texture", screen);
    }
}

void Planner::AddSheets(const Catalogue& catalogue) {
    // The lists' sheet has room to spare for the people, who would double the size of the round's.
    std::vector<Picture> listPictures{catalogue.people};
    for (const Location& location : catalogue.locations) {
        // The number is the location's own index, not its place in the list: index 2 gives
        // "locationselect2".
        listPictures.push_back(
            Named("locationselect" + std::to_string(location.index), location.strip));
    }
    for (const Hero& hero : catalogue.heroes) {
        listPictures.push_back(Named("skater" + hero.Suffix(), hero.portrait));
    }
    AddSheet(m_ui, "uipack", catalogue.roundPictures);
    AddSheet(m_menu, "menupack", catalogue.menuPictures);
    AddSheet(m_menu, "skaterpack", std::move(listPictures));
    AddSheet(m_game, "stadiumpack", catalogue.stadiumPictures);
}

// Gives a location three textures, for backdrop, ramp and menu. Their names start with its key, so
// the files of different locations stay apart, while the animations on them are named by role.
void Planner::AddLocation(const Location& location) {
    // The menu picture starts at row 0 and the banner at 606. A height of 604 ends at row 603 and
    // passes, leaving two rows free; 605 is refused.
    if (location.menu.height >= kBannerTop - 1) {
        throw Error(location.menu.source, "is so tall that it reaches the banner");
    }
    const bool isStadium = location.index == kStadiumLocation;
    // The stadium's resources join the game group, while each other location gets a group of its
    // own. The names "skin_bg", "skin_vg" and "skin_loc" therefore recur from group to group.
    XmlElement& group = isStadium ? m_game : m_skins.Add(location.Key());
    const std::string prefix = isStadium ? "stadium" : "skin";
    AddAlone(group, location.Key() + "_backdrop", Named(prefix + "_bg", location.backdrop));
    AddAlone(group, location.Key() + "_ramp", Named(prefix + "_vg", location.ramp));
    // The banner shares the menu's texture without a resource, since the game cuts it out by
    // position.
    AddAlone(group, location.Key() + "_menu", Named(prefix + "_loc", location.menu),
             {{location.banner, 0, kBannerTop}});
}

void Planner::AddHero(const Hero& hero) {
    // Only the stadium's hero with alt 0 goes into the game group; its other heroes get groups of
    // their own, like those of the skins.
    if (hero.location == kStadiumLocation && hero.alt == 0) {
        AddAlone(m_game, hero.Key(), Named("stadium_skater", hero.poses));
    } else {
        AddAlone(m_heroes.Add(hero.Key()), hero.Key(), Named("skin_skater", hero.poses));
    }
}

}  // namespace

std::vector<Recipe> PlanPack(const Catalogue& catalogue) {
    return Planner().Plan(catalogue);
}

}  // namespace bake
