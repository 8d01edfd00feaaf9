/*
 * Fills one SVG stencil with each row of a table and lays the figures out on two sheets. Top-level
 * g elements form the stencil, while the other elements go once into each sheet, ahead of the
 * figures. The rows are checked against the stencil's blanks before the sheets are made.
 */
#include "bake/Spectators.h"

#include "bake/Stencil.h"

namespace bake {
namespace {

constexpr int kFigureCount = 45;
constexpr int kFramesPerFigure = 2;
// The 45 figures in two frames each fill all 90 cells.
constexpr Grid kPeopleGrid{.columns = 10, .rows = 9, .cellWidth = 56, .cellHeight = 84};
constexpr Grid kCrowdGrid{.columns = 7, .rows = 4, .cellWidth = 48, .cellHeight = 54};

std::string DrawFigure(const std::string& stencil, XmlElement fan, int frame,
                       const std::string& transform) {
    return Tag("g", Attribute("transform", transform), FillIn(stencil, fan.Set("frame", frame)));
}

}  // namespace

Spectators ComposeSpectators(const fs::path& folder) {
    const fs::path source = folder / "spectator.svg";
    std::string parts;
    std::string stencil;
    for (const XmlElement& element : ReadXml(source, "svg").children) {
        (element.name == "g" ? stencil : parts) += PrintXml(element);
    }

    const XmlElement table = ReadList(folder / "spectators.xml", "Spectators", "Fan");
    const std::vector<XmlElement>& fans = table.children;
    if (fans.size() != kFigureCount) {
        throw Error(table.source, "the game needs " + std::to_string(kFigureCount) + " figures");
    }

    std::string people = parts;
    for (int cell = 0; cell < kFigureCount * kFramesPerFigure; ++cell) {
        // Cell 7 shows fan 3 in frame 1, since 7 / 2 is 3 with 1 left over.
        people += kPeopleGrid.InCell(
            cell, DrawFigure(stencil, fans[cell / kFramesPerFigure], cell % kFramesPerFigure,
                             "translate(28 82) scale(0.5)"));
    }
    // A seat shows a figure from the waist up.
    std::string seats;
    // The 28 seats stay within the 45 fans checked above. With seven columns, frames alternate
    // down a column as well as along a row.
    for (int cell = 0; cell < kCrowdGrid.columns * kCrowdGrid.rows; ++cell) {
        seats += kCrowdGrid.InCell(cell, DrawFigure(stencil, fans[cell], cell % kFramesPerFigure,
                                                    "translate(24 68) scale(0.4)"));
    }
    const std::string crowd = parts + Tag("g", Attribute("filter", "url(#dusk)"), seats);

    // A fan is given its frame.
    std::set<std::string> blanks;
    AddBlanks(stencil, blanks);
    // A row's own frame would come before the one that DrawFigure appends, and Find gives the
    // first match. Leaving the name out of the shape makes Expect refuse such a row.
    blanks.erase("frame");
    const XmlShape fan{.attributes = {blanks.begin(), blanks.end()}};
    for (const XmlElement& figure : fans) figure.Expect(fan);

    Spectators spectators{.people = kPeopleGrid.MakeSheet("people", source, people),
                          .crowd = kCrowdGrid.MakeSheet("crowd", source, crowd)};
    // The game cuts this sheet itself.
    spectators.crowd.columns = spectators.crowd.rows = 1;
    return spectators;
}

}  // namespace bake
