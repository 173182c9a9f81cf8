# Sources are found by folder, and each layer is an object library, so that the
# type tables which nothing names directly still reach the program.

set(OSTREL_STANDARD_HEADERS
    <algorithm> <array> <atomic> <bit> <cmath> <concepts> <coroutine> <cstdint> <cstring> <filesystem> <functional>
    <limits> <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <utility> <vector>)

# Sets `result` to the .cpp files under the folders IN, less those under the folders EXCEPT.
function(ostrel_find_sources result)
    cmake_parse_arguments(arg "" "" "IN;EXCEPT" ${ARGN})
    list(TRANSFORM arg_IN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_IN})
    foreach(folder ${arg_EXCEPT})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# ostrel_layer(name IN folders... [EXCEPT folders...] USES targets...)
# Linking a layer brings its own objects and those of every layer that it uses, and no others.
function(ostrel_layer name)
    cmake_parse_arguments(arg "" "" "IN;EXCEPT;USES" ${ARGN})
    ostrel_find_sources(sources IN ${arg_IN} EXCEPT ${arg_EXCEPT})

    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    add_dependencies(${name} content)
    if(NOT sources)
        return()
    endif()

    add_library(${name}_objects OBJECT ${sources})
    target_include_directories(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}_objects PRIVATE ${arg_USES})
    target_precompile_headers(${name}_objects PRIVATE ${OSTREL_STANDARD_HEADERS})
    target_link_libraries(${name} INTERFACE "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,cmake_pch>")
endfunction()
