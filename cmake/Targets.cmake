# The areas of the game, each after the areas whose rules and requests it uses.
set(TALDRIS_AREAS
    economy technology weapons combat diplomacy alliances war espionage united_nations news social tokens)
list(TRANSFORM TALDRIS_AREAS PREPEND src/ OUTPUT_VARIABLE TALDRIS_AREA_FOLDERS)

# Where the programs find their texts, pictures, sounds and layouts.
set(TALDRIS_ASSETS ${CMAKE_BINARY_DIR}/assets)
# Headers that the build writes, included like any other: "presentation/key.h".
set(TALDRIS_GENERATED ${CMAKE_BINARY_DIR}/generated)

# Every program and test depends on `assets`; each asset step adds itself to it.
add_custom_target(assets ALL)

function(taldris_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# The standard headers that nearly every file needs, compiled once.
set(TALDRIS_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <utility> <vector> <fmt/format.h>)
file(CONFIGURE OUTPUT ${TALDRIS_GENERATED}/empty.cpp CONTENT "// Gives a target that has no other source something to compile.\n")
add_library(common_headers OBJECT ${TALDRIS_GENERATED}/empty.cpp)
target_link_libraries(common_headers PUBLIC fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${TALDRIS_COMMON_HEADERS})

# Copies files to a folder of the built assets whenever they change.
function(taldris_copy_assets target folder)
    set(copies)
    foreach(source IN LISTS ARGN)
        cmake_path(GET source FILENAME name)
        add_custom_command(OUTPUT ${TALDRIS_ASSETS}/${folder}/${name} DEPENDS ${source} COMMENT "Copying ${name}"
                           COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TALDRIS_ASSETS}/${folder}/${name})
        list(APPEND copies ${TALDRIS_ASSETS}/${folder}/${name})
    endforeach()
    add_custom_target(${target} DEPENDS ${copies})
    add_dependencies(assets ${target})
endfunction()

# A library of every source file below the current folder (but a program's *main.cpp), with the layouts beside them.
#   USES     the libraries that its headers need
#   PRIVATE  the libraries that only its source files need
#   HEADERS  large headers to precompile besides the common ones
#   HEADERS_OF  a library whose precompiled headers serve this one too
function(taldris_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS_OF" "USES;PRIVATE;HEADERS")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${name} STATIC ${sources} ${TALDRIS_GENERATED}/empty.cpp)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${TALDRIS_GENERATED})
    target_link_libraries(${name} PUBLIC fmt::fmt ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_HEADERS)
        target_precompile_headers(${name} PRIVATE ${TALDRIS_COMMON_HEADERS} ${arg_HEADERS})
    elseif(arg_HEADERS_OF)
        target_precompile_headers(${name} REUSE_FROM ${arg_HEADERS_OF})
    else()
        target_precompile_headers(${name} REUSE_FROM common_headers)
    endif()

    file(GLOB layouts CONFIGURE_DEPENDS layouts/*.qml)
    if(layouts)
        taldris_copy_assets(${name}_layouts layouts ${layouts})
    endif()
endfunction()
