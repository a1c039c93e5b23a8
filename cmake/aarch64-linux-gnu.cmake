# Cross build for 64-bit ARM Linux with Debian's multiarch packages
# (g++-aarch64-linux-gnu, libgtest-dev:arm64, qt6-base-dev:arm64). Test
# programs run under qemu-aarch64, which CTest uses as emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
# Packages of the target architecture live under the usual prefixes in their
# multiarch directories; host programs (moc) come from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(QT_HOST_PATH /usr)
