#include <gmock/gmock.h>

#include <cstdlib>

/// The desktop's message bus, which SDL opens for a real window, keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

int main(int argc, char** argv) {
    // Tests never need a display or a sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
