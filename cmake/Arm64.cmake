# Cross-compiles for 64-bit Arm Linux with Debian's cross compiler. The libraries are Debian's arm64 packages,
# unpacked by scripts/cross into a folder of their own, so that the machine's own packages are left as they are.
# The programs run under qemu-user, which ctest calls for each test.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(OSTREL_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot CACHE PATH "The unpacked arm64 libraries")
get_filename_component(OSTREL_SYSROOT ${OSTREL_SYSROOT} ABSOLUTE)
set(toolchain_root /usr/aarch64-linux-gnu)
set(library_folders ${OSTREL_SYSROOT}/usr/lib/aarch64-linux-gnu ${OSTREL_SYSROOT}/lib/aarch64-linux-gnu)

# Programs come from this machine; libraries, headers and packages only from the arm64 folders.
set(CMAKE_FIND_ROOT_PATH ${OSTREL_SYSROOT} ${toolchain_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${OSTREL_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} "${OSTREL_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${OSTREL_SYSROOT}/usr/share/pkgconfig")
# /usr/include here is the arm64 folder's, which the compiler does not search by itself.
set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
set(ENV{PKG_CONFIG_ALLOW_SYSTEM_LIBS} 1)

set(CMAKE_CXX_FLAGS_INIT "-isystem ${OSTREL_SYSROOT}/usr/include/aarch64-linux-gnu -isystem ${OSTREL_SYSROOT}/usr/include")
set(linker_flags "")
foreach(folder ${library_folders})
    string(APPEND linker_flags " -L${folder} -Wl,-rpath-link,${folder}")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT ${linker_flags})

list(JOIN library_folders : library_path)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${toolchain_root} -E LD_LIBRARY_PATH=${library_path})
