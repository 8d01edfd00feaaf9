/*
 * Keeps the game's textures and its download within fixed limits.
 */
#include <bit>
#include <filesystem>

#include "content/BakedContent.h"
#include "framework/resources/Resources.h"
#include "platform/engine/Files.h"

using namespace QLX;

using Budget = BakedContent;

TEST_F(Budget, TexturesArePowersOfTwoAndFitInMemory) {
    // The fixture loads no location or hero by itself, and their textures count towards the total
    // too.
    SelectLocation(0);
    SelectHero(0);

    int bytes = 0;
    const Resources& resources = *Resources::GetInstance();
    for (int i = 0; i < resources.GetResourceCount(); ++i) {
        const auto* texture = dynamic_cast<const ITexture*>(resources.GetResourceAt(i));
        if (!texture) continue;
        // A product is a power of two only if both factors are, so one check covers width and
        // height.
        EXPECT_TRUE(std::has_single_bit(unsigned(texture->GetWidth() * texture->GetHeight())))
            << texture->GetName();
        bytes += texture->GetWidth() * texture->GetHeight() * 4;
    }
    RecordProperty("textureBytes", bytes);
    EXPECT_GT(bytes, 0);
    // At 4 bytes a pixel, a 2048 x 2048 texture takes 16,777,216 bytes: five fit, six do not.
    EXPECT_LE(bytes, 100'000'000);
}

TEST(Pack, StaysSmallEnoughToDownload) {
    const std::filesystem::path assets = engine::AssetsDirectory();
    EXPECT_LT(std::filesystem::file_size(assets / "media.pack"), 40'000'000u);
}
