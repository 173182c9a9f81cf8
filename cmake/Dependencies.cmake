# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(HeadlessLibraries REQUIRED IMPORTED_TARGET GLOBAL
    RapidJSON libbson-1.0 libcrypto liblz4 libenet libcurl)

pkg_check_modules(MediaLibraries REQUIRED IMPORTED_TARGET GLOBAL
    sdl2 SDL2_ttf SDL2_image glesv2 openal)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
