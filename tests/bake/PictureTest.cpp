/*
 * Feeds small SVG documents to the picture reader and the texture packer, then checks single
 * pixels of what they render. The Picture tests cover includes, colour under transparency and
 * which file an error blames. The Texture tests cover the border that repeats a picture's edge
 * pixels around it, which keeps neighbours in a sheet from mixing when the texture is filtered.
 */
#include <gtest/gtest.h>

#include <bit>

#include "bake/Texture.h"
#include "support/TempDir.h"

using namespace bake;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};

// Declares the XInclude prefix on the root, so that a body may use xi:include without declaring
// it.
std::string Svg(int width, int height, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xi='http://www.w3.org/2001/XInclude' "
           "width='" +
           std::to_string(width) + "' height='" + std::to_string(height) + "'>" + body + "</svg>";
}

// An opaque picture of one flat colour, whose blue value tells it apart from others in a sheet.
Picture Filled(int width, int height, int blue) {
    const std::string fill = "rgb(0,0," + std::to_string(blue) + ")";
    return MakePicture(
        "filled", "filled.svg",
        Svg(width, height, "<rect width='100%' height='100%' fill='" + fill + "'/>"));
}

}  // namespace

TEST(Picture, DrawsDefinitionsIncludedFromAnotherFolder) {
    const TempDir dir;
    dir.Write("shared/kit.svg",
              Svg(1, 1, "<defs><rect id='dot' width='2' height='2' fill='red'/></defs>"));
    // The href is relative to the folder of the file that includes, so from ui/ it has to climb
    // out before it reaches shared/.
    const std::string file = dir.Write(
        "ui/dot.svg", Svg(8, 4, "<xi:include href='../shared/kit.svg'/><use href='#dot'/>"));

    const Picture picture = ReadPicture(file);
    const Image image = Render(picture);

    EXPECT_EQ(picture.name, "dot");
    EXPECT_EQ(image.At(1, 1), kRed);
    // The dot covers x = 0 and 1, so x = 2 is its first pixel outside: fully transparent, yet red.
    // Were it black, filtering would darken the dot's edge.
    EXPECT_EQ(image.At(2, 1), (Pixel{255, 0, 0, 0})) << "the colour bleeds under the edge";
    EXPECT_EQ(image.At(7, 3), Pixel{});
}

TEST(Picture, KeepsTheColourOfTranslucentPixels) {
    const Image image = Render(MakePicture(
        "veil", "veil.svg", Svg(1, 1, "<rect width='1' height='1' fill='red' opacity='0.2'/>")));
    // Opacity 0.2 gives an alpha of 0.2 * 255 = 51, while red stays at 255; premultiplied colour
    // would have dropped to 51 as well.
    EXPECT_EQ(image.At(0, 0), (Pixel{255, 0, 0, 51}));
}

TEST(Picture, NamesTheFileThatIsBroken) {
    const TempDir dir;
    dir.Write("torn.svg", "<svg><defs></svg>");
    // A mistake inside an included file is blamed on that file, as the last two rows show, and the
    // others on the document itself.
    const struct {
        std::string svg;
        std::string blamed;
    } cases[] = {
        {"", "broken.svg"},
        {Svg(4, 4, "<g>"), "broken.svg"},
        {Svg(0, 4, ""), "broken.svg"},
        {"<svg width='4cm' height='4'/>", "broken.svg"},
        {"<svg width='5' height='4' data-columns='2'/>", "broken.svg"},
        {"<html width='4' height='4'/>", "broken.svg"},
        {Svg(4, 4, "<use href='#nothing'/>"), "broken.svg"},
        {Svg(4, 4, "<rect fill='url(#nothing)'/>"), "broken.svg"},
        {Svg(4, 4, "<xi:include href='missing.svg'/>"), "missing.svg"},
        {Svg(4, 4, "<xi:include href='torn.svg'/>"), "torn.svg"},
    };
    for (const auto& [svg, blamed] : cases) {
        try {
            Render(ReadPicture(dir.Write("broken.svg", svg)));
            ADD_FAILURE() << "accepted: " << svg;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(blamed), std::string::npos) << error.what();
        }
    }
}

TEST(Texture, SurroundsEachPackedPictureWithItsOwnEdge) {
    std::vector<Picture> pictures;
    // Sizes run from 7 x 84 to 84 x 18, so the packer has to fit tall and wide pictures together.
    for (int i = 1; i <= 12; ++i) pictures.push_back(Filled(7 * i, 90 - 6 * i, i));

    const Texture texture = PackTexture("sheet", pictures);
    const Image image = Render(texture);

    EXPECT_TRUE(std::has_single_bit(unsigned(image.Width())));
    EXPECT_TRUE(std::has_single_bit(unsigned(image.Height())));
    uint8_t blue = 0;
    for (const auto& [picture, left, top] : texture.placements) {
        // Blue counts up from 1 as the pictures did, so this also requires the placements to keep
        // the order in which the pictures were given.
        const Pixel colour{0, 0, ++blue, 255};
        for (int y = top - 1; y <= top + picture.height; ++y) {
            for (int x = left - 1; x <= left + picture.width; ++x)
                ASSERT_EQ(image.At(x, y), colour);
        }
    }
}

TEST(Texture, RefusesMoreThanASheetHolds) {
    // However two squares of 1500 are arranged, they span at least 3000 pixels in one direction.
    EXPECT_THROW(PackTexture("sheet", {Filled(1500, 1500, 0), Filled(1500, 1500, 0)}), Error);
}

TEST(Texture, WrapsTheEdgeOfAPictureAtTheOriginWithoutCoveringIt) {
    const Picture picture = MakePicture(
        "flag", "flag.svg",
        Svg(5, 4, "<rect width='5' height='4'/><rect width='5' height='1' fill='red'/>"));

    // The width of 5 grows to 8, but the height of 4 is already a power of two and leaves no spare
    // row. The border above the picture then wraps to row 3 and the one below it to row 0, where
    // the picture's own pixels must win. The border left of x = 0 wraps to column 7, which is
    // free, so it must be opaque there.
    const Image image = Render(PlaceTexture("screen", {{picture}}));

    ASSERT_EQ(image.Width(), 8);
    ASSERT_EQ(image.Height(), 4);
    EXPECT_EQ(image.At(0, 0), kRed);
    EXPECT_EQ(image.At(0, 3), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(image.At(7, 1).alpha, 255);
}
