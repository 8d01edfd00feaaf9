/*
 * Puts FIFOs, directories, links and damaged text where the game keeps its files, then checks what
 * is left on disk. The Desktop tests start the program with its data directory chosen through
 * environment variables and wait for a picture or a file. The Drive tests work through Game and
 * its Data() directory: after planting something they tap, play or call Restart so that the game
 * reads or writes that name again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "play/Desktop.h"
#include "play/Game.h"
#include "play/PreparedSave.h"
#include "support/Fifo.h"

namespace fs = std::filesystem;

namespace {

/// The scores are left as they stand, while the log starts afresh in a file of its own.
TEST(Desktop, StartsWithAFifoAtTheScoresAndAgainAtTheAnalyticsLog) {
    Game model;
    model.WaitForScreen("menu");
    model.Frames(180);
    const std::string menu = model.Shot();

    Desktop desktop;
    for (const auto& [file, after] : {std::pair{"scores.txt", fs::file_type::fifo},
                                      {"analytics.log", fs::file_type::regular}}) {
        // A new home for each pass, so the second start meets neither the first FIFO nor the first
        // save.
        const TempDir home;
        const std::string fifo = home.PathOf("vertigan/") + file;
        fs::create_directories(home.PathOf("vertigan"));
        MakeFifo(fifo);
        desktop.Start({"XDG_DATA_HOME=" + home.Path()});
        EXPECT_TRUE(desktop.WaitToLookLike(menu)) << file;
        EXPECT_EQ(desktop.Terminate(), 0) << file;
        EXPECT_EQ(fs::symlink_status(fifo).type(), after) << file;
        EXPECT_NE(home.Read("vertigan/vertigan.save"), "") << file;
    }
}

TEST(Drive, TellsThePlayerOnceEachTimeThatSavesBeginToFail) {
    const std::string told =
        "Your progress is not being saved:\nvertigan.save\ncannot be written (Is a directory).";
    Game game;
    game.WaitForScreen("menu");
    // A directory at the draft's name makes the save fail with EISDIR, whose text is the "Is a
    // directory" of the notice.
    const std::string draft = game.Data().PathOf("vertigan.save.new");
    // Each tap on the sound button saves.
    fs::create_directory(draft);
    game.Click("sound_button");
    EXPECT_EQ(game.Look().notice, told);
    game.Frames(400);
    ASSERT_EQ(game.Look().notice, "") << "gone by itself";
    game.Click("sound_button");
    EXPECT_EQ(game.Look().notice, "") << "said once";

    // One save that succeeds ends the run of failures, so the next failure is told again.
    fs::remove(draft);
    game.Click("sound_button");
    EXPECT_EQ(game.Look().notice, "");
    fs::create_directory(draft);
    game.Click("sound_button");
    EXPECT_EQ(game.Look().notice, told) << "failing again";
}

TEST(Desktop, PassesOverARelativeDataHomeAsTheXdgRulesSay) {
    Desktop desktop;
    const TempDir home;
    const std::string relative = "vertigan-relative-data-home";
    desktop.Start({"XDG_DATA_HOME=" + relative, "HOME=" + home.Path()});
    // Polls for up to 600 times 100 ms, one minute, and stops as soon as the save appears.
    for (int tries = 0; tries < 600 && !home.Has(".local/share/vertigan/vertigan.save"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(desktop.Terminate(), 0);
    EXPECT_TRUE(home.Has(".local/share/vertigan/vertigan.save"));
    EXPECT_FALSE(fs::exists(relative)) << "beside " << fs::current_path();
}

TEST(Drive, WritesNoDraftThroughALinkAtItsName) {
    Game game(PrepareSave([](SaveState&) {}));
    const TempDir outside;
    // Write returns the path of the outside file, which becomes the link's target; a draft opened
    // through the link would overwrite "untouched".
    const auto linkAt = [&](const std::string& draft) {
        fs::create_symlink(outside.Write(draft, "untouched"), game.Data().PathOf(draft));
    };
    for (const char* draft : {"vertigan.save.new", "scores.txt.new", "share.gif.new"}) {
        linkAt(draft);
    }
    // The restart, the round and the share make the game write the save, the scores and the GIF
    // while the links stand.
    game.Restart();
    game.StartRound();
    game.PlayToSummary(1);
    game.Frames(120);
    game.Click("share_button");
    game.Frames(20);

    // A record that cannot be read is kept as a copy, through a draft of its own.
    game.Data().Write("vertigan.save", "damaged");
    linkAt("vertigan.save.bad.new");
    game.Restart();

    for (const char* draft :
         {"vertigan.save.new", "scores.txt.new", "share.gif.new", "vertigan.save.bad.new"}) {
        EXPECT_EQ(outside.Read(draft), "untouched") << draft;
        // symlink_status looks at the link itself, so a link left behind would count as existing
        // here.
        EXPECT_FALSE(fs::exists(fs::symlink_status(game.Data().PathOf(draft)))) << draft;
        const std::string file = std::string(draft).substr(0, std::string(draft).size() - 4);
        EXPECT_EQ(fs::symlink_status(game.Data().PathOf(file)).type(), fs::file_type::regular)
            << file;
    }
    EXPECT_EQ(game.Data().Read("vertigan.save.bad"), "damaged");
}

TEST(Drive, KeepsDamagedScoresAsideAndLogsIntoAFileOfItsOwn) {
    Game game(PrepareSave([](SaveState&) {}));
    const TempDir outside;
    const std::string target = outside.Write("file", "untouched\n");
    const std::string good = "9000 1767000000\n8000 1767000100\n";
    game.Data().Write("scores.txt", "9x9 1767000000\n" + good);
    const std::string log = game.Data().PathOf("analytics.log");
    // create_hard_link fails on a name that exists, so a log already there has to go first.
    fs::remove(log);
    fs::create_hard_link(target, log);
    game.Restart();
    game.PlayRound(1);
    game.Frames(60);

    EXPECT_EQ(game.Data().Read("scores.txt.bad"), "9x9 1767000000\n" + good);
    const std::string scores = game.Data().Read("scores.txt");
    EXPECT_EQ(scores.substr(0, good.size()), good);
    // The two good lines and one for the round just played; the damaged line is gone.
    EXPECT_EQ(std::ranges::count(scores, '\n'), 3) << scores;
    EXPECT_EQ(outside.Read("file"), "untouched\n");
    // The planted link made this 2; 1 means that the log is now a file apart from the outside one.
    EXPECT_EQ(fs::hard_link_count(log), 1u);
    EXPECT_NE(game.Data().Read("analytics.log"), "");
}

}  // namespace
