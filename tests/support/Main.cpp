#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests draw through real GL, but need neither a display nor a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
