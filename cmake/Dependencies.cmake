# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(HeadlessLibraries REQUIRED IMPORTED_TARGET GLOBAL
    RapidJSON libbson-1.0 libcrypto liblz4 libenet libcurl)

find_package(GTest REQUIRED)

# A headless build has only the server's layers and their tests, so it needs no window, sound, fonts or benchmarks.
if(OSTREL_HEADLESS)
    return()
endif()

pkg_check_modules(MediaLibraries REQUIRED IMPORTED_TARGET GLOBAL
    sdl2 SDL2_ttf SDL2_image glesv2 openal)
find_package(benchmark REQUIRED)

# ostrel_find_font(variable file package)
function(ostrel_find_font variable file package)
    find_file(${variable} ${file} PATHS /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts
              PATH_SUFFIXES truetype/quicksand truetype/wqy truetype/noto quicksand wenquanyi noto TTF)
    if(NOT ${variable})
        message(FATAL_ERROR "The font ${file} is missing: install ${package}, or set ${variable} to the file.")
    endif()
endfunction()

ostrel_find_font(OSTREL_MAIN_FONT Quicksand-Bold.ttf fonts-quicksand)
ostrel_find_font(OSTREL_CHINESE_FONT wqy-microhei.ttc fonts-wqy-microhei)
ostrel_find_font(OSTREL_EMOJI_FONT NotoColorEmoji.ttf fonts-noto-color-emoji)
