find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)

find_package(benchmark REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)  # for the tests alone, which serve HTTPS to the network adapter
find_package(pugixml REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Network Qml Quick TextToSpeech)
find_package(SQLite3 REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)

pkg_check_modules(FriBidi REQUIRED IMPORTED_TARGET fribidi)
# Shared, since Qt's own libraries load it into the game's process anyway.
pkg_check_modules(Gcrypt REQUIRED IMPORTED_TARGET libgcrypt)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
# The plural rules of every language. Qt loads it already, so it costs the game nothing more to map.
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Re2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(SdlMixer REQUIRED IMPORTED_TARGET SDL2_mixer)

# These small libraries are linked into the programs rather than loaded beside them. Each shared library is one more
# for the loader to map, and one more that it searches for nearly every symbol of Qt's, which together cost the start of
# the game some milliseconds.
function(taldris_link_archive target archive)
    find_library(${archive}_path ${archive} REQUIRED)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
        set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES ${${archive}_path})
    else()
        set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${${archive}_path})
    endif()
endfunction()
taldris_link_archive(PkgConfig::FriBidi libfribidi.a)
taldris_link_archive(PkgConfig::Nettle libnettle.a)
taldris_link_archive(PkgConfig::Re2 libre2.a)
taldris_link_archive(SQLite::SQLite3 libsqlite3.a)
