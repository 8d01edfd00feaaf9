#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "play/Desktop.h"
#include "play/Game.h"
#include "play/PreparedSave.h"
#include "support/Fifo.h"

namespace fs = std::filesystem;

namespace {

TEST(Desktop, StartsWithAFifoAtTheScoresAndAgainAtTheAnalyticsLog) {
    Game model;
    model.WaitForScreen("menu");
    model.Frames(180);
    const std::string menu = model.Shot();

    Desktop desktop;
    for (const char* file : {"scores.txt", "analytics.log"}) {
        const TempDir home;
        const std::string fifo = home.PathOf("vertigan/") + file;
        fs::create_directories(home.PathOf("vertigan"));
        MakeFifo(fifo);
        desktop.Start({"XDG_DATA_HOME=" + home.Path()});
        EXPECT_TRUE(desktop.WaitToLookLike(menu)) << file;
        EXPECT_EQ(desktop.Terminate(), 0) << file;
        EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo) << file;
        EXPECT_NE(home.Read("vertigan/vertigan.save"), "") << file;
    }
}

TEST(Drive, WritesNoDraftThroughALinkAtItsName) {
    Game game(PrepareSave([](SaveState&) {}));
    const TempDir outside;
    const auto linkAt = [&](const std::string& draft) {
        fs::create_symlink(outside.Write(draft, "untouched"), game.Data().PathOf(draft));
    };
    for (const char* draft : {"vertigan.save.new", "scores.txt.new", "share.gif.new"}) {
        linkAt(draft);
    }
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
        EXPECT_FALSE(fs::exists(fs::symlink_status(game.Data().PathOf(draft)))) << draft;
        const std::string file = std::string(draft).substr(0, std::string(draft).size() - 4);
        EXPECT_EQ(fs::symlink_status(game.Data().PathOf(file)).type(), fs::file_type::regular)
            << file;
    }
    EXPECT_EQ(game.Data().Read("vertigan.save.bad"), "damaged");
}

}  // namespace
