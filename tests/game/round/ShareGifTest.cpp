#include <gtest/gtest.h>

#include <random>

#include "framework/graphics/Display.h"
#include "game/round/ShareGif.h"
#include "support/FreshGameData.h"

using namespace QLX;

namespace {

CString<char> WriteNoise(int frames) {
    std::mt19937 random(1);
    ShareGif gif(frames);
    for (int i = 0; i < frames; ++i) {
        Surface frame(kGifSide, kGifSide, kFormatRGB24);
        std::generate_n(frame.GetRow(0), kGifSide * frame.GetPitch(), std::ref(random));
        gif.Add(frame);
    }
    return gif.Write();
}

TEST(ShareGif, APictureOfPureNoiseIsNotCut) {
    const FreshGameData fresh;
    EXPECT_EQ(WriteNoise(3), fresh.folder.PathOf("share.gif").c_str());
    const std::string gif = fresh.folder.Read("share.gif");
    EXPECT_GT(gif.size(), 3U * kGifSide * kGifSide) << "more than a byte to the pixel";
    EXPECT_TRUE(gif.ends_with(std::string("\0;", 2)));
}

TEST(ShareGif, HasNoPathWhenItCannotBeMadeOrWritten) {
    const FreshGameData fresh;
    fresh.folder.Write("share.gif", "an earlier one");
    EXPECT_EQ(WriteNoise(0), "");

    std::filesystem::remove(fresh.folder.PathOf("share.gif"));
    fresh.folder.Write("share.gif/in the way", "");
    EXPECT_EQ(WriteNoise(1), "");
}

TEST(ShareGif, GrabsASquareNineSixteenthsOfTheHeightOrTheWholeWidth) {
    SetDisplaySize(768, 1024);
    EXPECT_EQ(GetGrabSide(), 576);
    SetDisplaySize(1080, 2400);
    EXPECT_EQ(GetGrabSide(), 1080);
}

}  // namespace
