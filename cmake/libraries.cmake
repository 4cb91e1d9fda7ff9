find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What only src/platform may include.
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
    bullet sdl2 SDL2_image glesv2 egl freetype2 openal imgui stb libcurl)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM_LIBRARIES box2d::box2d Threads::Threads)
