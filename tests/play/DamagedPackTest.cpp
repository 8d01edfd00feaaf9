/*
 * Runs the drive, or a whole game, on damaged packs and checks that it names what it cannot read
 * and stops with status 1, or carries on where the damage can be borne. The first test feeds a
 * script to the drive and compares its error lines, events and status with a table; the second
 * picks a location or a hero in the menus, whose pictures are read only then. Both also run the
 * shipped pack, to show that the errors come from the damage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/io/PackFormat.h"
#include "framework/text/FontFile.h"
#include "play/DamagedPack.h"
#include "play/PreparedSave.h"
#include "play/Process.h"

namespace {

// These sizes place the cuts in the fonts: 20 bytes short of a whole header, which makes the font
// unusable, or just after the 40th glyph, which costs it only the later ones.
constexpr size_t kFontHeaderSize = sizeof(QLX::FontFileHeader);
constexpr size_t kFontGlyphSize = sizeof(QLX::FontFileGlyph);

struct Outcome {
    std::vector<std::string> events;  ///< The "event" of each line of standard output.
    std::vector<std::string> errors;  ///< The lines of standard error.
    int status = 0;
};

std::string PackWithEntryCutInHalf(const std::string& name) {
    return PackWithEntryChanged(
        name, [](std::string entry) { return entry.substr(0, entry.size() / 2); });
}

/// The shipped pack, without the element `<tag>` of the list of that name, and all it holds.
std::string PackWithListLacking(const std::string& name, const std::string& tag) {
    return PackWithEntryChanged(name, [&tag](std::string list) {
        // Finds only a tag without attributes. If there is none, start is npos and erase throws
        // std::out_of_range, so a misspelt tag cannot pass as an unchanged list.
        const size_t start = list.find("<" + tag + ">");
        const std::string end = "</" + tag + ">";
        // The count runs from the opening tag to just past the closing one: with the opening tag
        // at 3 and a closing tag of 4 characters at 7, 7 + 4 - 3 = 8 characters go.
        return list.erase(start, list.find(end, start) + end.size() - start);
    });
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// Runs the drive on the assets until it has gone through its script, or given up.
Outcome Drive(const AssetsWithPack& assets, const std::string& script) {
    const TempDir dir;
    // The shell gets the drive as $0, then the script, the assets and the error file as $1 to $3.
    // The '%s' passes the script on unaltered, and its end closes the drive's input. A pipeline
    // has the status of its last command, so Wait returns the drive's. Standard error goes to a
    // file, which leaves ReadLine with the events alone.
    Process drive({"sh", "-c", R"(printf '%s' "$1" | "$0" --size 144x256 --assets "$2" 2>"$3")",
                   VERTIGAN_DRIVE, script, assets.Path(), dir.PathOf("errors")});
    Outcome outcome;
    while (const auto line = drive.ReadLine()) {
        // The 9 is the length of the key with its colon and the opening quote. In {"event":"done"}
        // the key is found at 1, so the value runs from 10 to the next quote. Each line must hold
        // the key.
        const size_t start = line->find(R"("event":")") + 9;
        outcome.events.push_back(line->substr(start, line->find('"', start) - start));
    }
    outcome.status = drive.Wait();
    // Read after Wait, when the drive has ended and the file is complete.
    outcome.errors = LinesOf(dir.Read("errors"));
    return outcome;
}

/// Each line starts as expected, with the folder of the assets in place of "{assets}".
void ExpectLines(const std::vector<std::string>& lines, std::vector<std::string> starts,
                 const std::string& assets) {
    // A wrong count leaves only this function, before the loop can index past the shorter list;
    // the caller still checks status and events.
    ASSERT_EQ(lines.size(), starts.size()) << testing::PrintToString(lines);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const size_t at = starts[i].find("{assets}"); at != std::string::npos) {
            starts[i].replace(at, 8, assets);
        }
        // Only the start has to match, so a case may leave out the rest of a long message.
        EXPECT_TRUE(lines[i].starts_with(starts[i])) << lines[i] << "\n" << starts[i];
    }
}

TEST(DamagedPack, TheDriveSaysWhatItCannotReadAndStops) {
    const std::string shipped = ShippedPack();
    std::string spoiltDirectory = shipped;
    // Changes one bit of the first byte after the header. The header stays whole, so it is the
    // digest of the directory that refuses the pack.
    spoiltDirectory[sizeof(QLX::PackHeader)] ^= 1;
    const std::string refused =
        "vertigan-drive: the game's assets in {assets}/ are missing or damaged: cannot read "
        "xml_resources: resources.xml is missing from the assets, and media.pack cannot be used: ";
    const struct {
        const char* name;
        std::string pack;
        // The start of each line of standard error, in order. Only the shipped pack has none.
        std::vector<std::string> said;
        // Empty when the drive stops before its first "done"; "done" and "error" when the damage
        // is met while the script runs; three times "done" when the script is gone through.
        std::vector<std::string> events;  ///< After what the start-up asked of the platform.
    } cases[] = {
        {"a record short",
         PackWithoutItsLastRecord(),
         {"resources: cannot read xml_uipack: uipack.xml is in neither media.pack nor the assets",
          "vertigan-drive: cannot start: cannot read xml_uipack: uipack.xml is in neither "
          "media.pack nor the assets"},
         {}},
        {"a start-up entry that does not inflate",
         PackWithSpoiltEntry("uipack.xml"),
         {"resources: cannot read media.pack entry uipack.xml: it does not inflate to its ",
          "resources: cannot read xml_uipack: uipack.xml is damaged in media.pack and missing "
          "from the assets",
          "vertigan-drive: cannot start: cannot read xml_uipack: uipack.xml is damaged"},
         {}},
        {"a sound bank that does not inflate",
         PackWithSpoiltEntry("sound/1355168291.bnk"),
         {"resources: cannot read media.pack entry sound\\1355168291.bnk: it does not inflate",
          "audio: bank 1355168291 cannot be read",
          "vertigan-drive: cannot start: cannot read the sound bank 1355168291"},
         {}},
        {"an entry of the load screen that does not inflate",
         PackWithSpoiltEntry("game/uipack.png"),
         {"resources: cannot read media.pack entry game\\uipack.png: it does not inflate",
          "resources: cannot read uipack: game/uipack.png is damaged in media.pack and missing "
          "from the assets",
          "vertigan-drive: cannot start: cannot read uipack: game/uipack.png is damaged"},
         {"done", "error"}},
        {"a font cut before the end of its header",
         PackWithEntryCut("fonts/white_text_38.psg", kFontHeaderSize - 20),
         {"resources: cannot read white_text_38: fonts/white_text_38.psg is not a usable font "
          "file",
          "vertigan-drive: cannot start: cannot read white_text_38: fonts/white_text_38.psg is "
          "not a usable font file"},
         {"done", "error"}},
        {"a font cut to a few of its glyphs",
         PackWithEntryCut("fonts/challenge_font.psg", kFontHeaderSize + 40 * kFontGlyphSize),
         {"resources: cannot read challenge_font: fonts/challenge_font.psg is cut short, so it "
          "keeps only the glyphs that are whole"},
         {"done", "done", "done"}},
        {"a sound stream that is missing",
         PackWithoutEntry("sound/22.wem"),
         {"audio: bank 4056684167 has a missing or damaged sound",
          "vertigan-drive: cannot start: cannot read the sound bank 4056684167"},
         {}},
        {"a sound stream that does not inflate",
         PackWithSpoiltEntry("sound/23.wem"),
         {"resources: cannot read media.pack entry sound\\23.wem: it does not inflate",
          "audio: bank 4056684167 has a missing or damaged sound",
          "vertigan-drive: cannot start: cannot read the sound bank 4056684167"},
         {}},
        {"a picture of the first location that does not inflate",
         PackWithSpoiltEntry("game/skin0_menu.png"),
         {"resources: cannot read media.pack entry game\\skin0_menu.png: it does not inflate",
          "resources: cannot read skin0_menu: game/skin0_menu.png is damaged in media.pack and "
          "missing from the assets",
          "vertigan-drive: cannot start: cannot read skin0_menu: game/skin0_menu.png is damaged"},
         {"done", "error"}},
        {"a picture of the first hero that does not inflate",
         PackWithSpoiltEntry("game/hero0_0.png"),
         {"resources: cannot read media.pack entry game\\hero0_0.png: it does not inflate",
          "resources: cannot read hero0_0: game/hero0_0.png is damaged in media.pack and "
          "missing from the assets",
          "vertigan-drive: cannot start: cannot read hero0_0: game/hero0_0.png is damaged"},
         {"done", "error"}},
        {"a resource list cut in half",
         PackWithEntryCutInHalf("resources.xml"),
         {"vertigan-drive: the game's assets in {assets}/ are missing or damaged: cannot read "
          "xml_resources: resources.xml does not close its root element"},
         {}},
        {"a resource list whose root is scrambled",
         PackWithEntryChanged("resources.xml",
                              [](std::string list) {
                                  // Reverses the 33 characters from 8 to 40 and keeps the length
                                  // and the end of the list, so it is not refused as cut but fails
                                  // when Resources/Startup is looked up.
                                  std::reverse(list.begin() + 8, list.begin() + 41);
                                  return list;
                              }),
         {"resources: cannot read xml_resources: resources.xml lacks Resources/Startup",
          "vertigan-drive: cannot start: cannot read xml_resources: resources.xml lacks "
          "Resources/Startup"},
         {}},
        {"a resource list without the group of the first location",
         PackWithListLacking("resources.xml", "skin0"),
         {"resources: cannot read xml_resources: resources.xml lacks Resources/Skins/skin0",
          "vertigan-drive: cannot start: cannot read xml_resources: resources.xml lacks "
          "Resources/Skins/skin0"},
         {"done", "error"}},
        {"the settings cut in half",
         PackWithEntryCutInHalf("settings.xml"),
         {"resources: cannot read xml_settings: settings.xml does not close its root element",
          "vertigan-drive: cannot start: cannot read xml_settings: settings.xml does not close "
          "its root element"},
         {}},
        {"the settings without their heroes",
         PackWithListLacking("settings.xml", "Heroes"),
         {"resources: cannot read xml_settings: settings.xml lacks Settings/Heroes",
          "vertigan-drive: cannot start: cannot read xml_settings: settings.xml lacks "
          "Settings/Heroes"},
         {}},
        {"a picture sheet cut in half",
         PackWithEntryCutInHalf("uipack.xml"),
         {"resources: cannot read xml_uipack: uipack.xml does not close its root element",
          "vertigan-drive: cannot start: cannot read xml_uipack: uipack.xml does not close its "
          "root element"},
         {}},
        {"the font sheet cut in half",
         PackWithEntryCutInHalf("fontpack.xml"),
         {"resources: cannot read xml_fontpack: fontpack.xml does not close its root element",
          "vertigan-drive: cannot start: cannot read xml_fontpack: fontpack.xml does not close "
          "its root element"},
         {}},
        {"a damaged directory",
         spoiltDirectory,
         {refused +
          "its directory does not match its digest, so it is damaged or made with another key"},
         {}},
        {"a cut header", shipped.substr(0, 40), {refused + "it is shorter than its header"}, {}},
        {"the shipped pack", shipped, {}, {"done", "done", "done"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetsWithPack assets(c.pack);
        // A good run answers these two commands with three "done", so one comes before them. The
        // 300 frames let the game reach what it loads after the start-up, where damage shows as an
        // "error" following the first "done".
        const Outcome outcome = Drive(assets, "frames 300\nlook\n");
        ExpectLines(outcome.errors, c.said, assets.Path());
        // The conditional binds last: 1 if there are no events or the last is "error", otherwise
        // 0. The font that lost glyphs is reported on standard error and still ends with 0.
        EXPECT_EQ(outcome.status, c.events.empty() || c.events.back() == "error" ? 1 : 0);
        // Whatever the game asked of the platform before, in analytics and java lines.
        std::vector<std::string> ends = outcome.events;
        // Keeps the order of what remains, so a "done" before an "error" still counts.
        std::erase_if(ends,
                      [](const std::string& event) { return event != "done" && event != "error"; });
        EXPECT_EQ(ends, c.events);
    }
}

/// A choice in one of the main menu's lists, which loads its pictures in the next step.
struct Pick {
    const char* button;  ///< Opens the list.
    int x, y;            ///< The slot.
    // A pointer to member, so that one loop can check a location as well as a hero.
    int Game::State::*choice;
};

TEST(DamagedPack, TheDriveStopsOnThePicturesOfALocationOrHeroPickedInTheMenus) {
    const Pick secondLocation{"location_button", 0, -270 + 108, &Game::State::location};
    const Pick secondHero{"skater_button", 140, -240, &Game::State::hero};
    const struct {
        const char* name;
        std::string pack;
        Pick pick;
        std::string verdict;  ///< None when the pick is loaded.
    } cases[] = {
        {"a picture of the location that does not inflate",
         PackWithSpoiltEntry("game/skin1_backdrop.png"), secondLocation,
         "cannot start: cannot read skin1_backdrop: game/skin1_backdrop.png is damaged in "
         "media.pack and missing from the assets"},
        {"a location that the resource list lacks", PackWithListLacking("resources.xml", "skin1"),
         secondLocation,
         "cannot start: cannot read xml_resources: resources.xml lacks Resources/Skins/skin1"},
        {"a picture of the hero that is missing", PackWithoutEntry("game/hero0_1.png"), secondHero,
         "cannot start: cannot read hero0_1: game/hero0_1.png is in neither media.pack nor the "
         "assets"},
        {"the shipped pack's location", ShippedPack(), secondLocation, ""},
        {"the shipped pack's hero", ShippedPack(), secondHero, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetsWithPack assets(c.pack);
        // Location 1 is open and the cash in hand before the game starts, so the pick does not
        // depend on progress made in play.
        Game::Setup setup = PrepareSave([](SaveState& save) {
            save.UnlockLocation(1);
            save.EditUserData([](UserData& user) { user.cash = 100000; });
        });
        setup.assets = assets.Path();
        Game game(setup);
        game.Click(c.pick.button);
        game.Touch("press", c.pick.x, c.pick.y);
        // Puts the press and the release into separate steps of the game.
        game.Frames(1);
        game.Touch("release", c.pick.x, c.pick.y);
        // The pictures load in the step after the pick, so a failure comes as the answer to these
        // frames and not to the release.
        const std::optional<std::string> error = game.Try("frames 2");
        if (c.verdict.empty()) {
            EXPECT_EQ(error, std::nullopt);
            // The choice is 0 until something else is picked, so another value shows that the
            // touch hit its slot.
            EXPECT_NE(game.Look().*c.pick.choice, 0);
        } else {
            // Unlike the lines of the first test, this text is compared whole, and it comes
            // without the drive's name in front.
            EXPECT_EQ(error, c.verdict);
            EXPECT_EQ(game.WaitForEnd(), 1);
        }
    }
}

}  // namespace
