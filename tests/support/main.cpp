#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
