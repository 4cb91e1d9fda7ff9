# Cross-builds for 64-bit Arm Linux with Debian's cross compiler and the arm64 builds of the libraries, which
# install beside the host's own (multi-arch). Programs run under qemu, so ctest and test discovery work as usual.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KOLVARK_TARGET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${KOLVARK_TARGET}-gcc)
set(CMAKE_CXX_COMPILER ${KOLVARK_TARGET}-g++)

# The libraries' descriptions for the target only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${KOLVARK_TARGET}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The programs load the arm64 builds of the C library and the rest that sit beside the host's, the same ones that
# the libraries were built against. Mesa's JIT-compiling rasteriser crashes under qemu-user, so they draw with its
# plain one.
find_program(KOLVARK_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KOLVARK_QEMU} -E GALLIUM_DRIVER=softpipe)
