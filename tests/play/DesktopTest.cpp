/*
 * Checks the desktop program from outside: what its window shows, what it saves, what it prints
 * and the status it ends with. Tests that click first play the same steps in a Game, whose shots
 * and button positions tell what Desktop has to wait for and where to click. Positions pass
 * between the two as fractions of the frame, since the view and the window differ in size. Tests
 * of refusals run the program until it ends and compare its last lines, with the exit status
 * behind them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "play/DamagedPack.h"
#include "play/Desktop.h"
#include "play/Game.h"
#include "play/PreparedSave.h"

namespace {

/// The game with these arguments and NAME=VALUE settings, its standard error in its output.
std::vector<std::string> WithoutADisplay(const std::string& arguments,
                                         const std::vector<std::string>& environment) {
    // Without these variables SDL is pointed at no X or Wayland display and at no chosen driver,
    // even when the tests themselves run on a desktop.
    std::vector<std::string> command{"env",
                                     "-u",
                                     "DISPLAY",
                                     "-u",
                                     "WAYLAND_DISPLAY",
                                     "-u",
                                     "SDL_VIDEODRIVER",
                                     "-u",
                                     "XDG_RUNTIME_DIR"};
    // env takes its settings after the -u options and before the command, so the order of these
    // inserts matters.
    command.insert(command.end(), environment.begin(), environment.end());
    // The arguments are pasted into the shell text and split there into words, while the program
    // arrives as $0. The timeout ends a game that opens a window after all and would run on.
    command.insert(command.end(),
                   {"timeout", "20", "sh", "-c", "exec \"$0\" " + arguments + " 2>&1", VERTIGAN});
    return command;
}

TEST(Desktop, ClicksLeadIntoARoundInALetterboxedWindowAndTheRecordIsSaved) {
    // The scripted host tells what the window has to show, and where to click.
    const Game::Setup view;
    // The view is 144x256 by default, the same 9:16 shape as the desktop's frame, so the
    // thumbnails can be compared.
    Game model(view);
    model.WaitForScreen("menu");
    model.Frames(180);
    const std::string menu = model.Shot();
    const Game::Button play = *model.Look().Find("play_button");
    model.StartRound();
    model.Frames(60);
    const std::string round = model.Shot();

    Desktop desktop;
    desktop.Start();
    ASSERT_TRUE(desktop.WaitToLookLike(menu));
    // This window is wider than 9:16: the frame becomes 270x480 with bars of 245 pixels on both
    // sides. A click that ignored the bars would miss the button.
    desktop.Resize(760, 480);
    // Looking again before the click makes sure that the game has redrawn itself for the new size.
    ASSERT_TRUE(desktop.WaitToLookLike(menu));
    // The factor 1.0 keeps the division from being one of integers, which would give 0 for a
    // button inside the view. An x of 72 in a view 144 wide becomes 0.5.
    desktop.Click(1.0 * play.x / view.width, 1.0 * play.y / view.height);
    EXPECT_TRUE(desktop.WaitToLookLike(round));

    // Read while the game still runs, so that the comparison below shows that SIGTERM made it save
    // once more.
    const std::string savedAtStart = desktop.ReadData("vertigan.save");
    EXPECT_EQ(desktop.Terminate(), 0);
    EXPECT_FALSE(savedAtStart.empty());
    EXPECT_NE(desktop.ReadData("vertigan.save"), savedAtStart);
    EXPECT_NE(desktop.ReadData("analytics.log").find(" Suspend "), std::string::npos);
}

TEST(Desktop, WithoutADisplayItSaysSoInOneLine) {
    Process game(WithoutADisplay("", {}));
    const std::string line = game.ReadLine().value_or("");
    EXPECT_NE(line.find("display"), std::string::npos) << line;
    // A second line would break the promise of one line, so the output has to end here.
    EXPECT_FALSE(game.ReadLine());
    EXPECT_EQ(game.Wait(), 1);
}

TEST(Desktop, HelpTellsANewcomerAboutTheGameWithoutOpeningAWindow) {
    const TempDir data;
    const auto run = [&](const std::string& arguments) {
        Process game(WithoutADisplay(arguments, {"XDG_DATA_HOME=" + data.Path()}));
        std::string text;
        while (const auto line = game.ReadLine()) text += *line + "\n";
        return std::pair(text, game.Wait());
    };
    const auto [help, status] = run("--help");
    EXPECT_EQ(status, 0);
    for (const char* part : {"usage: vertigan [--help]\n", "skateboarding game", "click",
                             "~/.local/share/vertigan/", "README.md"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
    }
    // Checked right after the run with --help, before the refused options below use the same
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << "nothing made";

    // The complaint names the first word that is not accepted: in "--help me" the option is known,
    // so "me" is named.
    const struct {
        const char *arguments, *named;
    } unknown[] = {{"--hlep", "--hlep"}, {"--help me", "me"}, {"-h", "-h"}};
    for (const auto& c : unknown) {
        EXPECT_EQ(run(c.arguments),
                  std::pair("vertigan: cannot use " + std::string(c.named) +
                                ": there is no such option; usage: vertigan [--help]\n",
                            1));
    }
}

TEST(Desktop, WithoutGlOrAFolderToSaveInItSaysSoInOneLine) {
    // Each environment text goes in front of the command in a shell, so one case may hold several
    // settings. Nothing can be created below /dev/null, as it is not a folder.
    const struct {
        const char *environment, *complaint;
    } cases[] = {{"LIBGL_DRIVERS_PATH=/none LIBGL_DEBUG=quiet EGL_LOG_LEVEL=fatal", "OpenGL"},
                 {"XDG_DATA_HOME=/dev/null", "no folder to save in"}};
    Desktop desktop;
    for (const auto& c : cases) {
        std::vector<std::string> lines = desktop.FailToStart(c.environment);
        // The GL loader adds a complaint of its own.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("libGL "); });
        // One complaint and the exit status. The assertion also guards the two indexes below.
        ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(c.complaint), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "1");
    }
}

TEST(Desktop, StopsOnWhatItCannotReadAtStartAndOnTheLoadScreen) {
    const struct {
        std::string pack, verdict;
    } cases[] = {{PackWithoutItsLastRecord(),
                  "vertigan: cannot start: cannot read xml_uipack: uipack.xml is in neither "
                  "media.pack nor the assets"},
                 {PackWithSpoiltEntry("game/uipack.png"),
                  "vertigan: cannot start: cannot read uipack: game/uipack.png is damaged in "
                  "media.pack and missing from the assets"},
                 {PackWithEntryCut("fonts/white_text_38.psg", 40),
                  "vertigan: cannot start: cannot read white_text_38: fonts/white_text_38.psg is "
                  "not a usable font file"},
                 {PackWithoutEntry("sound/22.wem"),
                  "vertigan: cannot start: cannot read the sound bank 4056684167"},
                 {PackWithSpoiltEntry("game/hero0_0.png"),
                  "vertigan: cannot start: cannot read hero0_0: game/hero0_0.png is damaged in "
                  "media.pack and missing from the assets"},
                 {PackWithEntryCut("settings.xml", 7000),
                  "vertigan: cannot start: cannot read xml_settings: settings.xml does not close "
                  "its root element"},
                 {PackWithEntryCut("uipack.xml", 500),
                  "vertigan: cannot start: cannot read xml_uipack: uipack.xml does not close its "
                  "root element"}};
    // One X server serves all cases, since FailToStart keeps nothing in the Desktop.
    Desktop desktop;
    for (const auto& c : cases) {
        // Lives until the end of the pass, and so outlasts the game that is started from it.
        const AssetsWithPack assets(c.pack);
        const std::vector<std::string> lines = desktop.FailToStart("", assets.CopyOf(VERTIGAN));
        // Other output may come before the verdict, so the lines are counted from the end: the
        // status last, the verdict before it.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], c.verdict) << testing::PrintToString(lines);
        EXPECT_EQ(lines.back(), "1");
    }
}

TEST(Desktop, StopsOnThePicturesOfALocationPickedInTheMenu) {
    // The model and the desktop game get the same save, so that both show the same menu and the
    // same list.
    const Game::Setup view = PrepareSave([](SaveState& save) { save.UnlockLocation(1); });
    // The scripted host, on the shipped pack, tells what the window has to show, and where.
    Game model(view);
    model.WaitForScreen("menu");
    model.Frames(180);
    const std::string menu = model.Shot();
    const Game::Button button = *model.Look().Find("location_button");
    model.Click("location_button");
    model.Frames(60);
    const std::string list = model.Shot();

    const AssetsWithPack assets(PackWithSpoiltEntry("game/skin1_backdrop.png"));
    Desktop desktop;
    // The save has to be there before the start, or the menu could differ from the model's.
    desktop.WriteData("vertigan.save", view.save);
    desktop.StartToStop(assets.CopyOf(VERTIGAN));
    ASSERT_TRUE(desktop.WaitToLookLike(menu));
    desktop.Click(1.0 * button.x / view.width, 1.0 * button.y / view.height);
    // The list has to be on the screen before the next click, which aims at a row and not at a
    // named button.
    ASSERT_TRUE(desktop.WaitToLookLike(list));
    // The list's second row lies 162 units above the middle of a frame 1024 units tall.
    desktop.Click(0.5, 0.5 - 162.0 / 1024);
    const std::vector<std::string> lines = desktop.WaitForEnd();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2],
              "vertigan: cannot start: cannot read skin1_backdrop: game/skin1_backdrop.png is "
              "damaged in media.pack and missing from the assets")
        << testing::PrintToString(lines);
    // A status of 1 is the game's own; timeout would have given 124 had the game kept running.
    EXPECT_EQ(lines.back(), "1");
}

}  // namespace
