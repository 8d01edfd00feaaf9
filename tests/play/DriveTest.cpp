/*
 * Checks the scripted host vertigan-drive: that its frames can be repeated, that bad commands and
 * bad arguments get a clear answer, and what it reports of a session. The picture tests share
 * Tour, which walks through the game and calls back at fixed stops, so two runs can be compared
 * stop by stop. Tests of commands go through Game, while tests of a refused start run the program
 * directly, because Game expects it to come up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "play/Game.h"

namespace {

/// Visits every kind of screen, calling `visit` on each.
void Tour(Game& game, const std::function<void()>& visit) {
    // The frames run before the visit, so a visit sees the screen after that many frames.
    const auto stay = [&](int frames) {
        game.Frames(frames);
        visit();
    };
    // These two stops come before the menu is waited for, and so catch what the game shows while
    // it starts.
    stay(1);
    stay(140);
    game.WaitForScreen("menu");
    stay(30);
    for (const char* button : {"location_button", "skater_button", "leaderboard_button"}) {
        game.Click(button);
        game.WaitForButton("back_button");
        stay(60);
        game.Click("back_button");
        game.Frames(60);
    }
    game.StartRound();
    stay(20);
    game.Run("autoplay 6");
    stay(10);
    game.Click("pause_button");
    stay(10);
    // Nothing taps after the six airs of autoplay, so once play resumes the wait lasts until the
    // summary brings its share button.
    game.Click("play_square_button");
    game.WaitForButton("share_button");
    stay(150);
}

std::vector<std::string> ShotsOfTour(int seed, bool loseContext) {
    Game game({.seed = seed});
    std::vector<std::string> shots;
    Tour(game, [&] {
        // The context goes before the extra frame, so the shot shows what was drawn after the
        // loss. That frame runs in both modes, which keeps the frame counts of the two tours
        // equal.
        if (loseContext) game.Run("lose-context");
        game.Frames(1);
        shots.push_back(game.Shot());
    });
    return shots;
}

TEST(Drive, TheSeedAndTheInputDecideTheFrames) {
    const auto shots = ShotsOfTour(7, false);
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of the pictures.
    EXPECT_TRUE(shots == ShotsOfTour(7, false));
    EXPECT_FALSE(shots == ShotsOfTour(8, false));
}

TEST(Drive, ALostContextLeavesEveryScreenAsItWouldHaveBeen) {
    const auto kept = ShotsOfTour(1, false);
    const auto lost = ShotsOfTour(1, true);
    // Equal sizes keep the index within both lists.
    ASSERT_EQ(kept.size(), lost.size());
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(kept[i] == lost[i]) << "stop " << i;
}

TEST(Drive, ABadCommandIsAnErrorAndTheRunGoesOn) {
    Game game;
    for (const char* command : {"jump", "frames", "frames -1", "frames 2x", "tap 1", "tap 1 2 3",
                                "tap nan 0", "autoplay 1", "shot /no/such/folder.png", "look 1"}) {
        EXPECT_TRUE(game.Try(command)) << command;
    }
    // A lone 0xFF byte is not valid UTF-8 and comes back as a question mark.
    EXPECT_EQ(game.Try("\xFF"), "?: no such command") << "JSON holds only UTF-8";
    // No count may keep the caller waiting for ever, and no error repeats a whole long line.
    EXPECT_EQ(game.Try("frames 2147483647"), "frames: at most 100000 frames at a time");
    EXPECT_EQ(game.Try("autoplay 101"), "autoplay: at most 100 airs at a time");
    EXPECT_EQ(game.Try(std::string(100000, 'x')), std::string(64, 'x') + "...: no such command");
    // The two-byte letter would straddle the limit of 64 bytes, so the text is cut before it, at
    // 63, and no half character is sent.
    EXPECT_EQ(game.Try(std::string(63, 'x') + "\xC3\xA9"),
              std::string(63, 'x') + "...: no such command");
    // Extra blanks, a tab and a carriage return are accepted. Frame 2 below also shows that none
    // of the refused commands moved the game on.
    game.Run("  frames\t2 \r");
    EXPECT_EQ(game.Look().frame, 2);
    // /dev/full can be opened, but writing to it fails for want of space.
    EXPECT_EQ(game.Try("shot /dev/full"), "shot: cannot write /dev/full") << "written in part";
}

TEST(Drive, RefusesToStartWithOneLine) {
    const TempDir empty;
    const TempDir packOnly;
    const auto build = std::filesystem::path(VERTIGAN_DRIVE).parent_path().parent_path();
    // With the pack in place the start gets further than in the empty folder, and stops at the
    // first shader instead.
    std::filesystem::create_symlink(build / "assets/media.pack", packOnly.Path() + "/media.pack");
    const std::string usage = "; usage: vertigan-drive [--size 576x1024] [--fps 60]";
    const struct {
        // Several complaints are only the beginning or a part of the line, hence the search below
        // in place of an equality.
        std::string arguments, complaint;
    } cases[] = {
        {"--size 576", "cannot use --size 576: it takes WIDTHxHEIGHT, each from 16 to 8192"},
        {"--size 0x0", "cannot use --size 0x0: it takes WIDTHxHEIGHT, each from 16 to 8192"},
        {"--size 99999x2", "cannot use --size 99999x2: it takes WIDTHxHEIGHT, each from 16"},
        {"--fps 0", "cannot use --fps 0: it takes a number from 1 to 10000" + usage},
        {"--seed 1e3", "cannot use --seed 1e3: it takes a whole number from 0 to 4294967295"},
        {"--seed", "cannot use --seed without a value: it takes a whole number from 0 to"},
        {"--data ''", "cannot use --data : it takes a folder" + usage},
        {"--seed 1 --colour red", "cannot use --colour: there is no such option" + usage},
        {"--assets " + empty.Path(), "media.pack"},
        {"--assets " + packOnly.Path(), "default.vert is missing"},
        {"--data /dev/null/data", "data folder"}};
    for (const auto& c : cases) {
        // The shell splits the arguments, which lets '' stand for an empty value.
        Process drive({"sh", "-c", "exec \"$0\" " + c.arguments + " 2>&1", VERTIGAN_DRIVE});
        const std::string line = drive.ReadLine().value_or("");
        EXPECT_NE(line.find(c.complaint), std::string::npos) << line;
        EXPECT_FALSE(drive.ReadLine()) << c.arguments;
        EXPECT_EQ(drive.Wait(), 1);
    }
}

TEST(Drive, RefusesAFolderThatItCannotWriteAsTheDesktopDoes) {
    const TempDir data;
    std::filesystem::permissions(
        data.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::vector<std::string> command{VERTIGAN_DRIVE, "--data", data.Path()};
    // Permissions mean nothing to root.
    if (geteuid() == 0) {
        // Root would pass the permission check, so the program runs as user and group 65534
        // instead.
        command.insert(command.begin(),
                       {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    // Goes in front of setpriv too: "--" fills $0, and "$@" is the whole command after it.
    command.insert(command.begin(), {"sh", "-c", "exec \"$@\" 2>&1", "--"});
    Process drive(command);
    EXPECT_EQ(drive.ReadLine(), "vertigan-drive: no folder to save in (" + data.Path() +
                                    ": Permission denied); give --data one that can be written");
    EXPECT_FALSE(drive.ReadLine());
    EXPECT_EQ(drive.Wait(), 1);
    // Files in a folder can be removed only with write permission on it, so it is given back
    // before the folder goes.
    std::filesystem::permissions(data.Path(), std::filesystem::perms::owner_all);
}

TEST(Session, IsCountedAndToldToTheAnalytics) {
    Game game;
    game.Frames(30);
    game.Run("background");
    game.Frames(150);
    game.Run("foreground");
    game.Restart();

    // Taken after the restart, the requests cover both runs.
    const Game::Requests requests = game.TakeRequests();
    const auto sessions = requests.Events("SessionStart");
    ASSERT_EQ(sessions.size(), 2u);
    // The second run's clock starts behind the first one's last activity.
    EXPECT_EQ(sessions[1], (Game::Params{{"Session", "2"},
                                         {"RoundCount", "0"},
                                         {"TimeFromLastSession", "0"},
                                         {"TutorialsCompleted", "0"}}));
    // One Suspend for two runs: ending the input in Restart does not count as going to the
    // background.
    EXPECT_EQ(requests.Events("Suspend").size(), 1u);
    // The 150 frames in the background are 2.5 seconds at 60 frames a second, reported as 3.
    EXPECT_EQ(requests.Events("Resume").at(0).at("AppSuspendTime"), "3 s");
    EXPECT_EQ(requests.Count(SoundEvent::EnterBackground), 1);
    EXPECT_EQ(requests.Count(SoundEvent::EnterForeground), 1);
}

}  // namespace
